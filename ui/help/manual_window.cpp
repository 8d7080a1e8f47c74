// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/manual_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/language/language.h"

namespace vanu {

namespace {

const char* const Title = QT_TRANSLATE_NOOP("Vanu", "Vanu Manual");
const char* const Contents_Caption = QT_TRANSLATE_NOOP("Vanu", "Con&tents");
const char* const Back_Caption = QT_TRANSLATE_NOOP("Vanu", "&Back");
const char* const Browser_Caption = QT_TRANSLATE_NOOP("Vanu", "Open in &Web Browser");
const char* const Close_Caption = QT_TRANSLATE_NOOP("Vanu", "&Close");
const char* const Index_Page = "index.html";

}  // namespace

QStringList Manual_Folders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath("manual"),
            QStringLiteral(VANU_MANUAL_DIR)};
}

QString Manual_Index(const QString& language) {
    QStringList indexes;
    for (const QString& folder : Manual_Folders())
        if (!language.isEmpty()) indexes << QDir(folder).filePath(language + "/" + Index_Page);
    for (const QString& folder : Manual_Folders()) indexes << QDir(folder).filePath(Index_Page);
    for (const QString& index : indexes)
        if (QFileInfo(index).isFile()) return index;
    return {};
}

frmManual::frmManual(const QString& index, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("frmManual");
    setWindowTitle(Tr(Title));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtManual");
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(index));

    auto* contents = new QPushButton(Tr(Contents_Caption), this);
    contents->setObjectName("cmdContents");
    auto* back = new QPushButton(Tr(Back_Caption), this);
    back->setObjectName("cmdBack");
    back->setEnabled(false);
    auto* open = new QPushButton(Tr(Browser_Caption), this);
    open->setObjectName("cmdBrowser");
    auto* close_button = new QPushButton(Tr(Close_Caption), this);
    close_button->setObjectName("cmdClose");
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(open, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(browser_->source()); });
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(close_button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);
    resize(760, 640);
}

}  // namespace vanu
