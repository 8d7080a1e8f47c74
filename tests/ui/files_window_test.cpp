// SPDX-License-Identifier: GPL-3.0-or-later
// Design files and the window: Recent Designs, a dropped design, the design named at start,
// and file dialogs that never read a file and take a typed name as typed.
#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <sys/stat.h>

#include "ui/main/file_dialog.h"
#include "window_fixture.h"

namespace vanu {
namespace {

using test::Answer_Box;
using test::Answer_File_Dialog;
using test::When_Modal;
using test::WindowTest;

class FilesWindowTest : public WindowTest {
protected:
    QString Sample(const QString& name) {
        const QString path = Path(name);
        if (!QFile::exists(path)) QFile::copy(QString(VANU_SOURCE_DATA) + "/dart.vn", path);
        return path;
    }
    QStringList Recent_Items() {
        QMenu* file = Window().findChild<QMenu*>("mnuFile");
        emit file->aboutToShow();
        QStringList items;
        for (QAction* a : Window().findChild<QMenu*>("mnuRecent")->actions()) items << a->text();
        return items;
    }
};

TEST_F(FilesWindowTest, RecentDesignsListsWhatWasOpenedAndOpensItAfterTheQuestion) {
    EXPECT_TRUE(Recent_Items().isEmpty());
    EXPECT_FALSE(Window().findChild<QMenu*>("mnuRecent")->isEnabled());
    const QString dart = Sample("dart.vn"), copy = Sample("a&b.vn");
    for (const QString& path : {dart, copy}) {
        auto box = Answer_Box(QMessageBox::Ok);
        Answer_File_Dialog(path);
        Choose("mnuOpen");
    }
    EXPECT_EQ(Recent_Items(), QStringList({"&1 a&&b.vn", "&2 dart.vn"}));

    auto cancel = Answer_Box(QMessageBox::Cancel);
    Choose("mnuRecent2");
    EXPECT_TRUE(cancel->Seen);
    EXPECT_EQ(state_.Design.Glider_File, "a&b.vn");
    auto ok = Answer_Box(QMessageBox::Ok);
    Choose("mnuRecent2");
    EXPECT_EQ(ok->Title, "Open Glider");
    EXPECT_EQ(state_.Design.Glider_File, "dart.vn");
    EXPECT_EQ(Window().Temp_Status()->text(), "File Opened");
    EXPECT_EQ(Recent_Items(), QStringList({"&1 dart.vn", "&2 a&&b.vn"}));
    QFile::remove(copy);
    EXPECT_EQ(Recent_Items(), QStringList({"&1 dart.vn"}));
}

TEST_F(FilesWindowTest, ADroppedDesignOpensAfterTheQuestionAndOtherDropsAreRefused) {
    const QString dart = Sample("dart.vn");
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&Window(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&Window(), &dropped);
        QApplication::processEvents();
        return true;
    };
    EXPECT_FALSE(drop({QUrl::fromLocalFile(Path("notes.txt"))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(dart), QUrl::fromLocalFile(dart)}));
    EXPECT_FALSE(drop({QUrl("https://example.invalid/dart.vn")}));
    auto box = Answer_Box(QMessageBox::Ok);
    ASSERT_TRUE(drop({QUrl::fromLocalFile(dart)}));
    QTRY_COMPARE(QString::fromStdString(state_.Design.Glider_File), QString("dart.vn"));
    EXPECT_EQ(box->Title, "Open Glider");
    EXPECT_EQ(Window().windowTitle(), "Vanu:  " + QString::fromStdString(state_.Design.Glider_Name));
}

TEST_F(FilesWindowTest, TheDesignNamedAtStartOpensAndADamagedOneIsReported) {
    Window().Open_At_Start(Sample("dart.vn"));
    EXPECT_EQ(state_.Design.Glider_File, "dart.vn");
    EXPECT_EQ(Window().Temp_Status()->text(), "File Opened");

    QFile broken(Path("broken.vn"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\"Glider Name\",\"Broken\"\r\n\"1 Piece of Wood\",7\r\n");
    broken.close();
    auto box = Answer_Box(QMessageBox::Ok);
    Window().Open_At_Start(Path("broken.vn"));
    EXPECT_TRUE(box->Seen);
    EXPECT_EQ(box->Title, "Vanu");
    EXPECT_TRUE(box->Text.startsWith("Error # ")) << box->Text.toStdString();
    EXPECT_TRUE(box->Text.contains("broken.vn"));
    EXPECT_EQ(state_.Design.Glider_File, "dart.vn");
}

TEST_F(FilesWindowTest, ANameFromAnOldWindowsFileReadsAsTypedAndIsSavedAsItWas) {
    QFile dart(Sample("dart.vn"));
    ASSERT_TRUE(dart.open(QIODevice::ReadOnly));
    QByteArray bytes = dart.readAll();
    dart.close();
    bytes.replace("\"Dart\"", "\"\x93Swift\x94 \x96 mk 2\"");
    QFile old(Path("old.vn"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(bytes);
    old.close();
    Window().Open_At_Start(Path("old.vn"));
    const QString shown = QString::fromUtf8("\u201cSwift\u201d \u2013 mk 2");
    EXPECT_EQ(Window().Name_Box()->text(), shown);
    EXPECT_EQ(Window().windowTitle(), "Vanu:  " + shown);
    EXPECT_EQ(state_.Design.Glider_Name, "\x93Swift\x94 \x96 mk 2");
}

TEST_F(FilesWindowTest, ATypedNameWithQuotesIsTakenAsTyped) {
    for (auto mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        const QString name = "my \"best\" glider.vn";
        if (mode == QFileDialog::AcceptOpen) Sample(name);
        FileDialogBox box(&Window(), "Save Glider File As...", dir_.path(), "Glider Files (*.vn)");
        box.setAcceptMode(mode);
        box.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
        QTimer::singleShot(0, &box, [&box, name] {
            box.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            box.accept();
        });
        ASSERT_EQ(box.exec(), QDialog::Accepted);
        EXPECT_EQ(box.Chosen(), Path(name));
    }
}

TEST_F(FilesWindowTest, DialogsNeverReadAFileToShowIt) {
    // a FIFO nobody writes to: reading it would wait for ever
    const QString fifo = Path("pipe.vn");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    NameOnlyIcons icons;
    EXPECT_FALSE(icons.icon(QFileInfo(fifo)).isNull());
    EXPECT_EQ(icons.type(QFileInfo(fifo)), "vn File");
    EXPECT_EQ(icons.type(QFileInfo(dir_.path())), "Folder");

    const QAbstractFileIconProvider* asked = nullptr;
    for (const QString& folder : {dir_.path(), QString("/proc"), QString("/proc/self")}) {
        FileDialogBox box(&Window(), "Open Glider File...", folder, "All Files (*)");
        EXPECT_EQ(box.iconProvider()->type(QFileInfo(fifo)), "vn File");
        box.show();
        QTest::qWait(300);  // the listing and its icons come in while the window runs
        box.reject();
        asked = box.iconProvider();
    }
    // a dialog's listing may still ask for icons while the dialog goes: they outlive it
    EXPECT_EQ(asked->type(QFileInfo(fifo)), "vn File");
}

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
