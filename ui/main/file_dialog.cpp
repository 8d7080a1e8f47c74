// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/file_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

namespace vanu {

namespace {

// Qt's file dialog's own words, so that Qt's translations give them in the window's language
const char* const Replace_Text = "%1 already exists.\nDo you want to replace it?";
const char* const Missing_Text = "%1\nFile not found.\nPlease verify the correct file name was given.";

QString File_Dialog_Text(const char* text) { return QCoreApplication::translate("QFileDialog", text); }

// One provider for every file dialog, as long as the program runs: a dialog's file gatherer
// thread may still ask it for an icon while the dialog is being destroyed, after a provider
// among the dialog's own members would be gone.
NameOnlyIcons& Shared_Icons() {
    static NameOnlyIcons icons;
    return icons;
}

}  // namespace

QIcon NameOnlyIcons::icon(IconType type) const {
    QStyle* style = QApplication::style();
    switch (type) {
        case Folder: return style->standardIcon(QStyle::SP_DirIcon);
        case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
        case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
        case Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
        case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
        case Desktop: return style->standardIcon(QStyle::SP_DesktopIcon);
        case File: break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
}

QIcon NameOnlyIcons::icon(const QFileInfo& info) const {
    // isDir() and isSymLink() come from the folder's listing (stat), never from the contents
    if (info.isSymLink()) {
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirLinkIcon
                                                                : QStyle::SP_FileLinkIcon);
    }
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIcons::type(const QFileInfo& info) const {
    if (info.isDir()) return QApplication::translate("QFileDialog", "Folder");
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) return QApplication::translate("QFileDialog", "File");
    return QApplication::translate("QFileDialog", "%1 File").arg(suffix);
}

FileDialogBox::FileDialogBox(QWidget* parent, const QString& caption, const QString& directory,
                             const QString& filter)
    : QFileDialog(parent, caption, directory, filter) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setIconProvider(&Shared_Icons());
}

QString FileDialogBox::Chosen() const {
    if (!typed_.isEmpty()) return typed_;
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

void FileDialogBox::accept() {
    // Qt reads quotes in the name box as marks around several names ("a" "b"), so a name
    // like  my "best" glider.vn  would become  best . One file is chosen here: the name
    // stands as typed.
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString text = edit ? edit->text() : QString();
    if (fileMode() == QFileDialog::ExistingFiles || !text.contains(QLatin1Char('"'))) {
        typed_.clear();
        QFileDialog::accept();
        return;
    }
    const QString path = QDir::cleanPath(directory().absoluteFilePath(text));
    const QFileInfo info(path);
    if (info.isDir()) {
        setDirectory(path);
        edit->clear();
        return;
    }
    if (acceptMode() == QFileDialog::AcceptOpen && !info.exists()) {
        QMessageBox::warning(this, windowTitle(), File_Dialog_Text(Missing_Text).arg(text));
        return;
    }
    if (acceptMode() == QFileDialog::AcceptSave && info.exists() && !Confirm_Replace(path)) return;
    typed_ = path;
    done(QDialog::Accepted);
}

bool FileDialogBox::Confirm_Replace(const QString& path) {
    if (testOption(QFileDialog::DontConfirmOverwrite)) return true;
    return QMessageBox::warning(this, windowTitle(),
                                File_Dialog_Text(Replace_Text).arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace vanu
