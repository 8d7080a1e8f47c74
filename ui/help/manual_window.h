// SPDX-License-Identifier: GPL-3.0-or-later
// The manual in a small window of its own: the HTML pages built from docs/manual, read from
// beside the program (a build) or from where the package installs them. Offline, and the same
// on every desktop; a button hands the page to the system's browser.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace vanu {

// The folders the manual's index.html is looked for in, in order.
QStringList Manual_Folders();
// The manual's contents page in the language the code names ("de": the folder's de/index.html),
// the English one when no folder holds that language, or an empty text when no folder holds any.
QString Manual_Index(const QString& language = {});

class frmManual : public QWidget {
    Q_OBJECT
  public:
    explicit frmManual(const QString& index, QWidget* owner);
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace vanu
