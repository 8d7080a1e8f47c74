// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog of Open Design, Save Design and the other saves: Qt's own dialog that
// never reads a file to show it, and takes a typed name as it was typed.
#pragma once

#include <QAbstractFileIconProvider>
#include <QFileDialog>

namespace vanu {

// Icons and type names by the kind of entry alone (folder, file, link). Qt's provider asks
// the MIME database, which reads a file's first bytes: a FIFO or a /proc file would stop
// the window, and a slow network folder would stall it.
class NameOnlyIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

class FileDialogBox : public QFileDialog {
    Q_OBJECT
public:
    FileDialogBox(QWidget* parent, const QString& caption, const QString& directory,
                  const QString& filter);
    // The chosen file: what Qt selected, or the name typed whole where it held quotes.
    QString Chosen() const;

    void accept() override;

private:
    bool Confirm_Replace(const QString& path);

    QString typed_;
};

}  // namespace vanu
