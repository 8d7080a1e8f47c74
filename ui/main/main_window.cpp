// SPDX-License-Identifier: GPL-3.0-or-later
// Building frmMain: panels, tab pages, value bars, the drawing area, the status bar, menus.
#include "ui/main/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QActionGroup>
#include <QFontMetricsF>
#include <functional>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/commands.h"
#include "app/balance.h"
#include "app/history.h"
#include "app/texts.h"
#include "ui/balance/balance_window.h"
#include "ui/map/map_window.h"
#include "ui/throw/throw_window.h"
#include "ui/fix/fix_window.h"
#include "ui/help/manual_window.h"
#include "ui/art/art.h"
#include "ui/dialog_look.h"
#include "ui/main/glider_view.h"
#include "ui/main/stats_pane.h"
#include "ui/main/twips.h"
#include "ui/main/value_bar.h"
#include "ui/main/window_texts.h"
#include "ui/language/language.h"
#include "model/legacy_text.h"

namespace vanu {

namespace {

namespace wt = window_texts;

constexpr int Smallest_Picture_Width = 1800;  // twips
constexpr int Smallest_Picture_Height = 900;

// A page whose children are placed by a function of its size.
class PlacedPage : public QWidget {
public:
    using Placer = std::function<void(const QSize&)>;
    explicit PlacedPage(QWidget* parent = nullptr) : QWidget(parent) {}
    void Set_Placer(Placer placer) {
        placer_ = std::move(placer);
        placer_(size());
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (placer_) placer_(size());
    }

private:
    Placer placer_;
};

QFrame* Panel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

}  // namespace

frmMain::frmMain(State& state, QWidget* parent)
    : QMainWindow(parent), state_(state), prompts_(this) {
    setObjectName("frmMain");
    Paint_Grey(this);
    setAcceptDrops(true);  // a design file dropped on the window opens
    setWindowTitle(QString::fromStdString(Text_As_Utf8(state_.View.Title)));

    auto* client = new QWidget(this);
    client->setObjectName("client");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Build_Top());
    column->addWidget(Build_Bottom(), 1);
    column->addWidget(Build_Status_Bar());
    setCentralWidget(client);
    Build_Menus();
    // the menus are windows of their own: they take the window's colours, not the theme's
    Paint_Grey(this);

    // The pointer's help needs move events without a button held, over every control.
    for (QWidget* w : client->findChildren<QWidget*>()) w->setMouseTracking(true);
    client->setMouseTracking(true);
    qApp->installEventFilter(this);

    prompts_.Set_Show_Progress([this] { Show_Progress(); });
    output_.Set_Show_Progress([this] { Show_Progress(); });
    resize(Twips_To_Pixels(9585), Twips_To_Pixels(7215));
}

frmMain::~frmMain() { qApp->removeEventFilter(this); }

QWidget* frmMain::Build_Top() {
    QFrame* top = Panel("VSETop", nullptr);
    top->setFixedHeight(Twips_To_Pixels(3255));
    auto* layout = new QVBoxLayout(top);
    const int m = Twips_To_Pixels(75);
    layout->setContentsMargins(m, m, m, m);

    tabs_ = new QTabWidget(top);
    tabs_->setObjectName("VSITMain");
    tabs_->setFont(Arial(9.75));
    tabs_->setDocumentMode(false);
    for (int tab = MainTab; tab <= VerticalTailTab; ++tab)
        tabs_->addTab(Build_Design_Page(tab), Tr(wt::Tab_Captions[tab]));
    // The Information page's boxes (a text editor's machinery) are built when it is first
    // shown: a start that never shows it does not pay for them.
    info_page_ = new PlacedPage;
    info_page_->setObjectName("VSETab4");
    Register_Help(info_page_, Help::Text, wt::Panel_Help);
    tabs_->addTab(info_page_, Tr(wt::Tab_Captions[InformationTab]));
    layout->addWidget(tabs_);
    Register_Help(top, Help::Text, wt::Panel_Help);
    Register_Help(tabs_->tabBar(), Help::Tabs);
    Register_Help(tabs_, Help::Tabs);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == InformationTab) Build_Information_Page();
        if (rendering_ || tab < 0) return;
        Change_Tab(state_, tab);
        Render();
    });
    return top;
}

QWidget* frmMain::Build_Design_Page(int tab) {
    auto* page = new QWidget;
    page->setObjectName(QString("VSETab%1").arg(tab));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    QFrame* left = Panel("", page);
    left->setObjectName(QString("VSETabLeft%1").arg(tab));
    const int tops[5] = {90, 600, 1110, 1620, 2130};
    for (int r = 0; r < 5; ++r) {
        if (!wt::Bar_Labels[tab][r]) continue;
        const QString label = Tr(wt::Bar_Labels[tab][r]);
        auto* bar = new ValueBar(label, left);
        bar->setObjectName(QString("VSE%1Bar%2")
                               .arg(QStringList{"Main", "Wing", "Stab", "VT"}[tab])
                               .arg(r));
        bar->setFont(Arial(9.75));
        bar->setGeometry(Twips_Rect(90, tops[r], 4005, r == 4 ? 405 : 420));
        bars_[tab][r] = bar;
        // a screen reader names the page too: "Wing Span (cm)", not "Span (cm)"
        bar->setAccessibleName(tab == MainTab ? label
                                              : QString("%1 %2").arg(Tr(wt::Tab_Captions[tab]), label));
        bar->setAccessibleDescription(QString::fromStdString(texts::Bar_Help(tab, r)));
        Connect_Bar(bar, tab, r);
        Register_Help(bar, Help::Bar);
    }
    // the window never narrows so far that a bar is cut off
    left->setMinimumWidth(Twips_To_Pixels(90 + 4005 + 90));
    row->addWidget(left, 1);

    auto* right = new StatsPane(page);
    right->setObjectName(QString("VSETabRight%1").arg(tab));
    right->setFont(Arial(8.25));
    right->setFixedWidth(Twips_To_Pixels(3675));
    stats_[tab] = right;
    right->setAccessibleName(QString("%1 %2").arg(Tr(wt::Tab_Captions[tab]), Tr(wt::Statistics_Name)));
    if (tab != MainTab) {
        auto* sweep = new QPushButton(right);
        sweep->setObjectName(QString("CmdSweep%1").arg(tab));
        sweep->setFont(Arial(8.25));
        sweep->setGeometry(Twips_Rect(180, 2160, 3315, 315));
        sweep->setFocusPolicy(Qt::TabFocus);
        sweep_buttons_[tab] = sweep;
        connect(sweep, &QPushButton::clicked, this,
                Rendering([tab](State& state) { Step_Sweep(state, tab); }));
        Register_Help(sweep, Help::Text, wt::Sweep_Help);
    }
    row->addWidget(right);
    Register_Help(page, Help::Text, wt::Panel_Help);
    Register_Help(left, Help::Text, wt::Panel_Help);
    Register_Help(right, Help::Text, wt::Panel_Help);
    return page;
}

void frmMain::Build_Information_Page() {
    if (name_box_) return;
    auto* page = static_cast<PlacedPage*>(info_page_);
    name_box_ = new QLineEdit(page);
    name_box_->setObjectName("txtName");
    name_box_->setFont(Arial(8.25));
    name_box_->setText(wt::Initial_Name);
    name_box_->setAccessibleName(Tr(wt::Name_Box_Name));
    info_box_ = new QPlainTextEdit(page);
    info_box_->setObjectName("txtInfo");
    info_box_->setFont(Arial(9.75));
    info_box_->setReadOnly(true);
    info_box_->setAccessibleName(Tr(wt::Info_Box_Name));
    info_box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    info_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Stops every 7.25 average characters line up the columns of most of the report.
    info_box_->setTabStopDistance(QFontMetricsF(info_box_->font()).averageCharWidth() * 7.25);
    page->Set_Placer([this](const QSize& size) {
        const int m = Twips_To_Pixels(120);
        const int name_height = std::max(Twips_To_Pixels(210), name_box_->sizeHint().height());
        name_box_->setGeometry(m, m, std::max(0, size.width() - 2 * m), name_height);
        const int info_top = std::max(Twips_To_Pixels(450), m + name_height + 2);
        info_box_->setGeometry(m, info_top, std::max(0, size.width() - 2 * m),
                               std::max(0, size.height() - info_top - m));
    });
    connect(name_box_, &QLineEdit::textEdited, this,
            Rendering<const QString&>(
                [](State& state, const QString& text) { Name_Changed(state, text.toStdString()); }));
    Register_Help(name_box_, Help::Text, wt::Name_Help);
    Register_Help(info_box_, Help::Text, wt::Info_Help);
    // as the rest of the window: the pointer's help, the page's place in the Tab order
    for (QWidget* w : page->findChildren<QWidget*>()) w->setMouseTracking(true);
    setTabOrder(tabs_, name_box_);
    setTabOrder(name_box_, info_box_);
    // children of a page already on the screen are shown by hand
    name_box_->show();
    info_box_->show();
    if (rendered_) Render_Information();
}

QWidget* frmMain::Build_Bottom() {
    QFrame* bottom = Panel("VSEBottom", nullptr);
    auto* layout = new QVBoxLayout(bottom);
    const int m = Twips_To_Pixels(90);
    layout->setContentsMargins(m, m, m, m);
    picture_ = new GliderView(state_, bottom);
    picture_->setObjectName("picMain");
    picture_->setFont(Arial(10));
    // the smallest window still shows a drawing one can read
    picture_->setMinimumSize(Twips_To_Pixels(Smallest_Picture_Width),
                             Twips_To_Pixels(Smallest_Picture_Height));
    layout->addWidget(picture_);
    Register_Help(bottom, Help::Text, wt::Panel_Help);
    Register_Help(picture_, Help::Text, wt::Picture_Help);
    return bottom;
}

QWidget* frmMain::Build_Status_Bar() {
    QFrame* bar = Panel("VSEInfoBar", nullptr);
    bar->setFixedHeight(Twips_To_Pixels(405));
    auto* layout = new QHBoxLayout(bar);
    const int m = Twips_To_Pixels(45);
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(Twips_To_Pixels(6825 - 45 - 6690));
    auto pane = [bar](const char* name) {
        auto* label = new QLabel(bar);
        label->setObjectName(name);
        label->setFont(Arial(8.25));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setIndent(4);
        // A long message must not push the panes apart.
        label->setMinimumWidth(1);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        return label;
    };
    info_status_ = pane("VSEInfo");
    info_status_->setText(Tr(wt::Initial_Info_Status));
    temp_status_ = pane("VSETemp");
    temp_status_->setFixedWidth(Twips_To_Pixels(2595));
    // The pane shows every help and progress text whole: a window narrowed to its least size
    // keeps it the widest of them in the window's language (a long message elsewhere goes to the
    // other pane, which shortens it).
    std::vector<const char*> shown{wt::Initial_Info_Status, wt::Panel_Help, wt::Sweep_Help, wt::Name_Help,
                                   wt::Info_Help,           wt::Picture_Help, wt::Status_Help};
    shown.insert(shown.end(), std::begin(wt::Tab_Help), std::end(wt::Tab_Help));
    int widest = 0;
    for (const char* text : shown) widest = std::max(widest, info_status_->fontMetrics().horizontalAdvance(Tr(text)));
    for (const std::string& text : {texts::Entry_Help, texts::Printing})
        widest = std::max(widest, info_status_->fontMetrics().horizontalAdvance(Tr(text)));
    for (int tab = MainTab; tab <= VerticalTailTab; ++tab)
        for (int row = 0; row < Bar_Rows; ++row)
            if (wt::Bar_Labels[tab][row])
                widest = std::max(widest, info_status_->fontMetrics().horizontalAdvance(Tr(texts::Bar_Help(tab, row))));
    info_status_->setMinimumWidth(widest + 2 * info_status_->indent() + 2 * info_status_->frameWidth());
    layout->addWidget(info_status_, 1);
    layout->addWidget(temp_status_);
    Register_Help(bar, Help::Unchanged);
    Register_Help(temp_status_, Help::Unchanged);
    Register_Help(info_status_, Help::Text, wt::Status_Help);
    return bar;
}

void frmMain::Build_Menus() {
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

    QMenu* file = menuBar()->addMenu(Tr(wt::Menu_File));
    file->setObjectName("mnuFile");
    add(file, "mnuNew", Tr(wt::Menu_New), Rendering(Cmd_New_Design));
    add(file, "mnuOpen", Tr(wt::Menu_Open), Rendering(Cmd_Open_Design));
    add(file, "mnuSave", Tr(wt::Menu_Save), Rendering(Cmd_Save_Design));
    separator(file, "mnubar1");
    add(file, "mnuOpenConfig", Tr(wt::Menu_Open_Config), Rendering(Cmd_Open_Config));
    add(file, "mnuEditConfig", Tr(wt::Menu_Edit_Config), Rendering(Cmd_Edit_Config));
    add(file, "mnuSaveConfig", Tr(wt::Menu_Save_Config), Rendering(Cmd_Save_Config));
    separator(file, "mnubar5");
    add(file, "mnuPrint", Tr(wt::Menu_Print), Rendering(Cmd_Print_Plans));
    separator(file, "mnubar3");
    add(file, "mnuExit", Tr(wt::Menu_Exit), [this] { close(); });
    // Items beyond the classic ones go above the separator before Exit, which stays last.
    QAction* before_exit = Action("mnubar3");
    auto add_file = [&](const char* name, const QString& caption, auto command) {
        QAction* action = new QAction(caption, file);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
        file->insertAction(before_exit, action);
        return action;
    };
    auto file_separator = [&](const char* name) { file->insertSeparator(before_exit)->setObjectName(name); };
    // the parts at true size, beside the plans
    file_separator("mnubarTemplates");
    add_file("mnuTemplates", Tr(wt::Menu_Templates), Rendering(Cmd_Print_Templates));
    add_file("mnuExport", Tr(wt::Menu_Export), Rendering(Cmd_Export_Outlines));
    add_file("mnuExportAero", Tr(wt::Menu_Export_Aero), Rendering(Cmd_Export_Aero));
    file_separator("mnubarRecent");
    recent_ = new QMenu(Tr(wt::Menu_Recent), file);
    recent_->setObjectName("mnuRecent");
    recent_->menuAction()->setObjectName("mnuRecentMenu");
    file->insertMenu(before_exit, recent_);
    connect(file, &QMenu::aboutToShow, this, [this] { Fill_Recent_Menu(); });

    QMenu* edit = menuBar()->addMenu(Tr(wt::Menu_Edit));
    edit->setObjectName("mnuEdit");
    undo_ = add(edit, "mnuUndo", Tr(wt::Menu_Undo), Rendering(Cmd_Undo));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = add(edit, "mnuRedo", Tr(wt::Menu_Redo), Rendering(Cmd_Redo));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                         QKeySequence(Qt::CTRL | Qt::Key_Y)});

    QMenu* analyses = menuBar()->addMenu(Tr(wt::Menu_Analyses));
    analyses->setObjectName("mnuAnalyses");
    add(analyses, "mnuUpdate", Tr(wt::Menu_Update), Rendering(Cmd_Update_Statistics))
        ->setShortcut(Qt::Key_F2);
    separator(analyses, "mnubar4");
    add(analyses, "mnuFly", Tr(wt::Menu_Fly), Rendering(Cmd_Will_It_Fly))->setShortcut(Qt::Key_F3);
    add(analyses, "mnuBalance", Tr(wt::Menu_Balance), [this] { Show_Balance(); });
    add(analyses, "mnuMap", Tr(wt::Menu_Map), [this] { Show_Map(); });
    add(analyses, "mnuThrow", Tr(wt::Menu_Throw), [this] { Show_Throw(); });
    add(analyses, "mnuMakeItFly", Tr(wt::Menu_Fix), [this] { Show_Fix(); });

    QMenu* pref = menuBar()->addMenu(Tr(wt::Menu_Preferences));
    pref->setObjectName("mnuPref");
    wood_ = add(pref, "mnuWood1", Tr(wt::Menu_Wood), Rendering(Cmd_Toggle_One_Piece));
    wood_->setCheckable(true);
    scale_ = add(pref, "mnuScale", Tr(wt::Menu_Scale), Rendering(Cmd_Toggle_One_To_One));
    scale_->setCheckable(true);
    band_ = add(pref, "mnuBalanceBand", Tr(wt::Menu_Balance_Band), Rendering(Cmd_Toggle_Balance_Band));
    band_->setCheckable(true);
    // the units the figures are shown in: one of two, after the options before them
    separator(pref, "mnubarUnits");
    auto* units = new QActionGroup(pref);
    units->setExclusive(true);
    metric_ = add(pref, "mnuMetric", Tr(wt::Menu_Metric), Rendering([](State& s) { Cmd_Set_Units(s, Units::Metric); }));
    imperial_ =
        add(pref, "mnuImperial", Tr(wt::Menu_Imperial), Rendering([](State& s) { Cmd_Set_Units(s, Units::Imperial); }));
    for (QAction* item : {metric_, imperial_}) {
        item->setCheckable(true);
        units->addAction(item);
    }
    Build_Language_Menu(pref);

    QMenu* help = menuBar()->addMenu(Tr(wt::Menu_Help_Menu));
    help->setObjectName("mnuHelp1");
    QAction* help_item = help->addAction(Tr(wt::Menu_Help));
    help_item->setObjectName("mnuHelp");
    help_item->setShortcut(Qt::Key_F1);
    help_item->setEnabled(false);
    separator(help, "mnubar2");
    add(help, "mnuAbout", Tr(wt::Menu_About), Rendering(Cmd_About));
    add(help, "mnuManual", Tr(wt::Menu_Manual), [this] { Show_Manual(); });
    Register_Help(menuBar(), Help::Unchanged);
}

void frmMain::Build_Language_Menu(QMenu* pref) {
    // each language under its own name, so that it is found whatever the window speaks
    pref->addSeparator()->setObjectName("mnubarLanguage");
    QMenu* menu = pref->addMenu(Tr(wt::Menu_Language));
    menu->setObjectName("mnuLanguage");
    menu->menuAction()->setObjectName("mnuLanguageMenu");
    auto* group = new QActionGroup(menu);
    const std::string chosen = state_.Language.empty() ? wt::Languages[0].Setting : state_.Language;
    for (const wt::LanguageItem& item : wt::Languages) {
        QAction* action = menu->addAction(item.Setting == std::string("system") ? Tr(item.Caption)
                                                                                : QString(item.Caption));
        action->setObjectName(QString("mnuLanguage_") + item.Setting);
        action->setCheckable(true);
        action->setChecked(chosen == item.Setting);
        group->addAction(action);
        const std::string setting = item.Setting;
        connect(action, &QAction::triggered, this, [this, setting] {
            if (setting == (state_.Language.empty() ? std::string(wt::Languages[0].Setting) : state_.Language))
                return;
            state_.Language = setting;
            QMessageBox::information(this, "Vanu", Language_Change_Text(setting));
        });
    }
}

QAction* frmMain::Action(const char* name) const { return findChild<QAction*>(name); }

void frmMain::Show_Throw() {
    if (!throw_) throw_ = new frmThrow(state_, this);
    Show_Tool_Window(throw_);
    throw_->Follow();
}

void frmMain::Show_Map() {
    if (!map_) map_ = new frmMap(state_, [this] { Render(); }, this);
    Show_Tool_Window(map_);
    map_->Follow();
}

void frmMain::Show_Fix() {
    if (!fix_) fix_ = new frmFix(state_, [this] { Render(); }, this);
    Show_Tool_Window(fix_);
    fix_->Follow();
}

void frmMain::Show_Manual() {
    if (!manual_) {
        const QString index = Manual_Index(Window_Language());
        if (index.isEmpty()) {
            QMessageBox::warning(this, Tr(wt::Manual_Missing_Title),
                                 Tr(wt::Manual_Missing_Text) + "\n" + Manual_Folders().join("\n"));
            return;
        }
        manual_ = new frmManual(index, this);
    }
    Show_Tool_Window(manual_);
}

void frmMain::Show_Balance() {
    if (!balance_) balance_ = new frmBalance(state_, [this] { Render(); }, this);
    balance_->Follow();
    Show_Tool_Window(balance_);
}

void frmMain::Show_Tool_Window(QWidget* window) {
    if (!window) return;
    // the Edit menu's own actions, so their shortcuts and their state are the ones here
    if (!window->actions().contains(undo_)) window->addActions({undo_, redo_});
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

}  // namespace vanu
