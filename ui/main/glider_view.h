// picMain: the drawing area under the tabs, showing the view of the current tab.
#pragma once

#include <QWidget>

#include "model/state.h"

namespace vanu {

class GliderView : public QWidget {
    Q_OBJECT
public:
    explicit GliderView(const State& state, QWidget* parent = nullptr);

    // The tab whose view is drawn: the one the commands last drew, else the current tab.
    int Tab_Shown() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const State& state_;
};

}  // namespace vanu
