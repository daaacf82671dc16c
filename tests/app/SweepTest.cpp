#include "tests/app/ShownProgram.h"
#include "tests/app/StoredAnswer.h"
#include "tests/app/SweepSupport.h"
#include "ui/io/settings/DesktopSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>

namespace {

using AppTest::itemNamed;
using namespace SweepTest;

// Presses after which the picture stays the same by design, with the reason.
const std::vector<Listed> withoutChange = {
    {"", "bandFader", "a fader moves with a drag; a click where its cap is leaves the gain"},
    {"", "Slider", "a slider moves with a drag; a click on its handle leaves the value"},
    {"Equaliser", "gainBar", "moves with a drag; a click on it leaves the gain"},
    {"Macros", "listTile",
     "a macro is dragged to or from the macro bar, as the view says; a click does nothing"},
    {"Graphic EQs", "geqDelegate \"1\"", "selects GEQ 1, which is the one selected"},
    {"Audio Sync Menu", "internalSourceItem", "chooses the internal crystal, which is the source already"},
    {"I/O Editor", "slotButton0", "selects Wrexa 1, which is the slot selected"},
    {"I/O Editor", "emulationButton",
     "the editor's card slots are always emulated: the button only asks again"},
    {"", "\"Clear Solos\"", "clears the solos; with none soloed there is nothing to clear"},
    {"", "emptyBarArea", "the macro bar's free space, where macros are dropped; a click does nothing"},
};

// Controls that are not pressed, with the reason.
const std::vector<Listed> notPressed = {
    {"", "menuButton", "opens the main menu: the sweep opens every view through it"},
    {"", "closeAllItem", "closes every view: the sweep closes what a press opened with the title"},
    {"", "titleItem", "closes the view: the sweep closes what a press opened with it"},
    {"Developer Menu", "crashItem", "ends the program on purpose"},
};

// Meters whose mask is by design the colour of what they lie on rather than the channel meters'
// background, with the reason: they read dark when they show only that colour.
const std::vector<Listed> ownMaskColour = {
    {"Dynamics 1", "graphArea/inputMeter",
     "the compressor's input meter lies in the threshold's groove and masks in the groove's dark-button "
     "colour"},
};

// Choices of a dialog that are brought into sight otherwise than by scrolling, with the reason.
const std::vector<Listed> reachedOtherwise = {
    {"Channel Picker", "bankCell", "the banks of the other layers are paged in with the picker's layer keys"},
    {"Cross Fades", "bankCell", "the banks of the other layers are paged in with the picker's layer keys"},
};

// How many controls of one label a view's sweep presses.
constexpr int alikePressed = 3;

struct SweepRun
{
    const char *name;
    bool maximised;
    bool qesk;
};

const SweepRun runs[] = {
    {"ZorloDefaultSize", false, false},
    {"ZorloMaximised", true, false},
    {"QeskDefaultSize", false, true},
    {"QeskMaximised", true, true},
};

// The program as a user starts it on a real X display, in the temporary folders of the test,
// in one console type at one window size.
class Sweep : public AppTest::ShownProgramOnDisplay, public testing::WithParamInterface<SweepRun>
{
protected:
    void SetUp() override
    {
        m_warnings.install();
        ShownProgramOnDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Shortcuts reach the active window only.
        m_window->requestActivate();
        ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
    }

    void TearDown() override { m_warnings.remove(); }

    Orvenna::UI::DesktopSettings &settings() const
    {
        return *m_program->resolver().desktopSettings(&application());
    }

    // Reads the view stack's state in the console window's own context.
    QVariant read(const QString &expression) const
    {
        QQmlExpression run(qmlContext(m_stack), m_console, expression);
        const QVariant result = run.evaluate();
        if (run.hasError())
            ADD_FAILURE() << run.error().toString().toStdString();
        return result;
    }
    QString topViewName() const { return read(QStringLiteral("viewStack.topViewName()")).toString(); }
    QQuickItem *topView() const { return read(QStringLiteral("viewStack.topView()")).value<QQuickItem *>(); }
    bool stackBusy() const
    {
        return read(QStringLiteral("viewStack._inProgress || viewStack._viewLoadQueue.length > 0")).toBool();
    }

    // Lets a press take effect: the stack ends what it started and animations run out.
    void settle(int milliseconds = 250)
    {
        QTest::qWait(milliseconds);
        AppTest::settleUntil([&] { return !stackBusy(); });
    }

    QImage picture() const { return m_window->grabWindow(); }

    // The top-level windows shown beside the program's own.
    QList<QWindow *> shownWindows() const
    {
        QList<QWindow *> shown;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window != m_window && window->isVisible())
                shown << window;
        return shown;
    }

    // The part of the window the scroll view shows of the console window, above its scroll bar.
    QRectF shownPart() const { return AppTest::shownPart(m_console); }

    void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void clickNamed(const QString &name)
    {
        QQuickItem *item = itemNamed(m_console, name);
        ASSERT_TRUE(item) << name.toStdString();
        click(item);
    }

    // Closes views with the top bar's title until the named view is on top again.
    void closeUntil(const QString &name)
    {
        for (int attempt = 0; attempt < 6 && topViewName() != name; ++attempt) {
            QQuickItem *title = itemNamed(m_console, QStringLiteral("titleItem"));
            if (!title || !title->isVisible())
                break;
            AppTest::scrollIntoSight(m_window, m_console, title);
            click(title);
            settle(150);
        }
    }

    // Every text the view shows lies inside the shown part and is whole unless it elides, no name it
    // or the top bar shows is elided with room to spare, and no meter it shows draws lit.
    void checkSeen(const QString &viewName, QQuickItem *view)
    {
        const QRectF shown = shownPart();
        const std::vector<TextOnScreen> texts = textsOf(view, m_console);
        std::vector<TextOnScreen> named = texts;
        if (QQuickItem *bar = itemOfType(m_console, "TopBar_QMLTYPE")) {
            const std::vector<TextOnScreen> barTexts = textsOf(bar, m_console);
            named.insert(named.end(), barTexts.begin(), barTexts.end());
        }
        for (const TextOnScreen &text : named)
            if (text.elidedWithRoom && shown.intersects(text.rect))
                m_faults << viewName + QStringLiteral(": \"") + text.text +
                                QStringLiteral("\" is elided though it fits (%1 of the %2 pixels beside it)")
                                    .arg(qCeil(text.wholeWidth))
                                    .arg(qFloor(text.room));
        checkMetersDark(viewName, view);
        // A view wider than the window (the channel view, the overview, a rack over two screens)
        // is seen in parts at the default size; the maximised runs see it whole.
        QRectF extent;
        for (const TextOnScreen &text : texts)
            extent |= text.rect;
        if (!GetParam().maximised && extent.width() > shown.width())
            return;
        if (qEnvironmentVariableIsSet("PELMORA_SWEEP_VERBOSE")) {
            std::cout << viewName.toStdString() << ": " << texts.size() << " texts, shown part " << shown.x()
                      << "," << shown.y() << " " << shown.width() << "x" << shown.height() << "\n";
            for (const TextOnScreen &text : texts)
                std::cout << "    " << text.text.toStdString() << " at " << text.rect.x() << ","
                          << text.rect.y() << " " << text.rect.width() << "x" << text.rect.height() << "\n";
        }
        for (const TextOnScreen &text : texts) {
            const QString where = viewName + QStringLiteral(": \"") + text.text + QStringLiteral("\"");
            if (!shown.contains(text.rect)) {
                const QString fault =
                    where + QStringLiteral(" lies outside the shown part of the console (at %1, %2)")
                                .arg(text.rect.x() - shown.x())
                                .arg(text.rect.bottom() - shown.bottom());
                m_faults << fault;
            }
            if (text.cut)
                m_faults << where + QStringLiteral(" is cut by its frame");
            if (text.truncated)
                m_faults << where + QStringLiteral(" is cut");
        }
    }

    // No signal flows in the editor: every meter the view shows reads dark in the window's picture.
    void checkMetersDark(const QString &viewName, QQuickItem *view)
    {
        const QRectF shown = shownPart();
        const QList<QQuickItem *> meters = metersOf(view, shown);
        if (meters.isEmpty())
            return;
        // A label may be drawn over a meter (a level readout, a number).
        QList<QRectF> texts;
        for (const TextOnScreen &text : textsOf(view, m_console))
            texts << text.rect.adjusted(-1, -1, 1, 1);
        const QImage shot = picture();
        const QColor meterBackground = read(QStringLiteral("colors.meterBackground")).value<QColor>();
        for (QQuickItem *meter : meters) {
            const QString label = labelOf(meter);
            const QColor dark = findListed(ownMaskColour, viewName, label)
                                    ? meter->property("backgroundColor").value<QColor>()
                                    : meterBackground;
            const qreal lit = litShare(shot, meter, shown, dark, texts);
            if (lit <= 0.1)
                continue;
            const QPointF at = sceneRect(meter).topLeft() - shown.topLeft();
            m_faults << viewName + QStringLiteral(": the meter ") + label +
                            QStringLiteral(" reads lit with no signal (%1 % of it, at %2, %3)")
                                .arg(qRound(lit * 100))
                                .arg(qRound(at.x()))
                                .arg(qRound(at.y()));
        }
    }

    // Every choice of the view a press opened can be brought into sight, by scrolling with the
    // wheel where it is hidden, and so can those of the further choices its lists and grids lead
    // to ("Reverb..."), each reached as the user reaches it: from the view that opened it.
    void checkChoices(const QString &viewName, const QPointer<QQuickItem> &opener)
    {
        const QString opened = topViewName();
        if (!derivesFrom(topView(), "Dialog_2_0_QMLTYPE"))
            return;
        checkReachable(opened, topView());
        QStringList further;
        for (QQuickItem *choice : pressablesOf(topView())) {
            const QString text = textOfControl(choice).trimmed();
            if ((text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026))) && inItemView(choice))
                further << text;
        }
        for (const QString &text : further) {
            if (topViewName() != opened) {
                closeUntil(viewName);
                if (!opener || topViewName() != viewName)
                    return;
                click(opener);
                settle(300);
                if (topViewName() != opened)
                    return;
            }
            QQuickItem *choice = nullptr;
            for (QQuickItem *candidate : controlsOf(topView(), shownPart()))
                if (textOfControl(candidate).trimmed() == text)
                    choice = candidate;
            if (!choice)
                continue;
            click(choice);
            settle(300);
            const QString where = topViewName() + QStringLiteral(" after \"") + text + QStringLiteral("\"");
            checkSeen(where, topView());
            checkReachable(where, topView());
            closeUntil(viewName);
        }
    }

    // Every pressable item of the view and the last row of each of its lists and grids is in
    // sight or comes into sight with the wheel over what scrolls it.
    void checkReachable(const QString &where, QQuickItem *view)
    {
        const QList<QQuickItem *> pressables = pressablesOf(view);
        const std::vector<QPointer<QQuickItem>> guarded(pressables.begin(), pressables.end());
        const QRectF shown = shownPart();
        // At the default size a dialog wider than the window is seen in parts, as the console's
        // scroll bar brings them: the maximised runs see it whole.
        const bool seenInParts = !GetParam().maximised && sceneRect(view).width() > shown.width() + 1;
        for (const QPointer<QQuickItem> &item : guarded) {
            if (!item || inSight(item, shown) || covers(item, view))
                continue;
            const QString label = labelOf(item);
            const QPointF centre = centreOf(item) - shown.topLeft();
            if ((seenInParts && centre.y() >= 0 && centre.y() <= shown.height()) ||
                findListed(reachedOtherwise, where, label))
                continue;
            if (!wheelIntoSight(m_window, shownPart(), item))
                m_faults << where + QStringLiteral(": ") + label +
                                QStringLiteral(" cannot be brought into the shown part (at %1, %2)")
                                    .arg(qRound(centre.x()))
                                    .arg(qRound(centre.y()));
        }
        std::vector<QPointer<QQuickItem>> views;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!shows(item))
                return;
            if (inherits(item, "QQuickItemView") && item->property("count").toInt() > 0)
                views.emplace_back(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(view);
        for (const QPointer<QQuickItem> &list : views)
            if (list && !(seenInParts && sceneRect(list).width() > shown.width()) &&
                !wheelToLastRow(m_window, shownPart(), list))
                m_faults << where +
                                QStringLiteral(": the last of the %1 rows of ")
                                    .arg(list->property("count").toInt()) +
                                (list->objectName().isEmpty()
                                     ? QString::fromLatin1(list->metaObject()->className())
                                     : list->objectName()) +
                                QStringLiteral(" cannot be brought into the shown part");
    }

    // Presses every control the view shows once and closes what each press opened.
    void pressEverything(const QString &viewName, QQuickItem *view, const std::function<void()> &open)
    {
        // The view's own controls, then the top bar's (its actions for the view).
        QList<QQuickItem *> controls = controlsOf(view, shownPart());
        if (QQuickItem *bar = itemOfType(m_console, "TopBar_QMLTYPE"))
            controls << controlsOf(bar, shownPart());
        std::vector<QPointer<QQuickItem>> guarded(controls.begin(), controls.end());
        const int depth = m_stack->property("stackSize").toInt();
        std::map<QString, int> pressesOfLabel;
        for (const QPointer<QQuickItem> &control : guarded) {
            if (!control || !control->isVisible() || !enabledToo(control) ||
                !shownPart().contains(
                    control->mapToScene(QPointF(control->width() / 2, control->height() / 2))))
                continue;
            // The view's background, which keeps presses from the views below.
            if (control->parentItem() == view && control->size() == view->size())
                continue;
            const QString label = labelOf(control);
            if (findListed(notPressed, viewName, label))
                continue;
            // Rows of one kind (a fader per band, a tile per channel) are alike: the first few
            // of a label stand for the rest, which keeps a run within CI's time.
            if (++pressesOfLabel[label] > alikePressed)
                continue;
            const QImage before = picture();
            const QList<QWindow *> windowsBefore = shownWindows();
            click(control);
            settle(60);
            // A window of its own (a file dialog) is what the press showed; Escape closes it.
            bool changed = false;
            for (QWindow *window : shownWindows())
                if (!windowsBefore.contains(window)) {
                    changed = true;
                    const QPointer<QWindow> shown(window);
                    const QString title = window->title();
                    QTest::qWait(200);
                    if (shown)
                        AppTest::pressEscapeIn(shown);
                    AppTest::settleUntil([&] { return !shown || !shown->isVisible(); });
                    if (shown && shown->isVisible()) {
                        m_faults << viewName + QStringLiteral(": the window \"") + title +
                                        QStringLiteral("\" that ") + label +
                                        QStringLiteral(" opened does not close with Escape");
                        shown->close();
                    }
                    m_window->requestActivate();
                    settle(100);
                }
            // What goes through the database thread or the card link first shows a little later,
            // later still on a loaded machine: a press that should change something is given longer.
            changed = changed || picture() != before;
            const bool changesNothing = findListed(withoutChange, viewName, label);
            for (int wait = 0; !changed && wait < (changesNothing ? 6 : 20); ++wait) {
                QTest::qWait(120);
                changed = picture() != before;
            }
            const QString opened = topViewName();
            if (opened != viewName || m_stack->property("stackSize").toInt() != depth) {
                settle(300);
                if (!m_seenViews.count(topViewName())) {
                    m_seenViews.insert(topViewName());
                    checkSeen(topViewName(), topView());
                    if (m_stack->property("stackSize").toInt() > depth)
                        checkChoices(viewName, control);
                }
                closeUntil(viewName);
            }
            // A press that closes the view (a bank row of the overview, say) is followed by
            // opening it again.
            if (topViewName() == QLatin1String("ChannelView")) {
                open();
                settle(400);
            }
            if (topViewName() != viewName) {
                m_faults << viewName + QStringLiteral(": after pressing ") + label +
                                QStringLiteral(" the view could not be got back to (\"") + topViewName() +
                                QStringLiteral("\" on top)");
                return;
            }
            if (!changed && !changesNothing)
                m_faults << viewName + QStringLiteral(": pressing ") + label +
                                QStringLiteral(" changes nothing") +
                                (qEnvironmentVariableIsSet("PELMORA_SWEEP_VERBOSE")
                                     ? QStringLiteral(" enabled %1 %2 console %3")
                                           .arg(control->isEnabled())
                                           .arg(control->property("enabled").toBool())
                                           .arg(read(QStringLiteral("consoleStatus.isConsole")).toBool())
                                     : QString());
        }
    }

    // Opens a view as the user does, checks what it shows, presses everything in it and closes it.
    void visit(const QString &expected, const std::function<void()> &open)
    {
        closeUntil(QStringLiteral("ChannelView"));
        open();
        settle(400);
        if (topViewName() != expected) {
            m_faults << QStringLiteral("opening \"") + expected + QStringLiteral("\" shows \"") +
                            topViewName() + QStringLiteral("\"");
            return;
        }
        m_seenViews.insert(expected);
        checkSeen(expected, topView());
        pressEverything(expected, topView(), open);
        closeUntil(QStringLiteral("ChannelView"));
    }

    // A menu of the menu bar with the mouse: its title, then the entry in the menu it opens.
    void chooseFromMenu(const QString &menuTitle, const QString &entry)
    {
        QQuickItem *title = menuBarTitle(m_window->contentItem(), m_console, menuTitle);
        ASSERT_TRUE(title) << "no menu " << menuTitle.toStdString() << " in the menu bar";
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
        QQuickWindow *menu = nullptr;
        QQuickItem *item = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] {
            menu = openPopup(m_window);
            item = menu ? textItem(menu->contentItem(), entry) : nullptr;
            return item && menu->isExposed();
        })) << "the menu "
            << menuTitle.toStdString() << " does not open onto " << entry.toStdString();
        QTest::qWait(200);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    WarningLog m_warnings;
    QStringList m_faults;
    std::set<QString> m_seenViews;
};

TEST_P(Sweep, EveryViewShowsItsTextsAndEveryControlDoesSomething)
{
    const SweepRun run = GetParam();
    if (run.qesk) {
        settings().setConsoleType(Orvenna::UI::IConsoleSettings::TervaneQesk);
        ASSERT_TRUE(AppTest::settleUntil([&] {
            return settings().numberOfScreens() == 3 && topViewName() == QLatin1String("ChannelView");
        }));
    }
    if (run.maximised)
        m_window->resize(m_window->maximumSize());
    else
        m_window->resize(1408, 800);
    settle(500);
    ASSERT_EQ(m_window->size(), run.maximised ? m_window->maximumSize() : QSize(1408, 800));

    // A show names its buses: the sends and the bus strips show a name longer than "Aux 1".
    read(QStringLiteral("(function(channels) {"
                        "    for (let i = 0; channels.at(i); ++i)"
                        "        if (channels.at(i).name === \"Aux 1\")"
                        "            channels.at(i).name = \"Wedge 1\""
                        "})(uiModel.session.channels)"));

    // The channel view itself, then the main menu and every view it opens.
    checkSeen(QStringLiteral("ChannelView"), topView());
    visit(QStringLiteral("Main Menu"), [&] { clickNamed(QStringLiteral("menuButton")); });
    const std::pair<const char *, const char *> tiles[] = {{"sessionItem", "Session"},
                                                           {"preferencesItem", "Preferences"},
                                                           {"audioSyncItem", "Audio Sync Menu"},
                                                           {"macrosItem", "Macros"},
                                                           {"presetsItem", "Presets"},
                                                           {"fxItem", "FX Rack"},
                                                           {"geqItem", "Graphic EQs"},
                                                           {"matrixItem", "Matrix"},
                                                           {"ammItem", "AMM"},
                                                           {"systemItem", "System"},
                                                           {"diagnosticsItem", "Diagnostics"},
                                                           {"developerMenuItem", "Developer Menu"}};
    // Each tile's view, named by the tile's text.
    const auto openMainMenu = [&] {
        closeUntil(QStringLiteral("ChannelView"));
        clickNamed(QStringLiteral("menuButton"));
        settle(400);
    };
    for (const auto &tile : tiles) {
        openMainMenu();
        QQuickItem *item = itemNamed(topView(), QString::fromLatin1(tile.first));
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        visit(QString::fromLatin1(tile.second), [&] {
            openMainMenu();
            QQuickItem *shown = itemNamed(topView(), QString::fromLatin1(tile.first));
            ASSERT_TRUE(shown) << tile.first;
            click(shown);
        });
    }
    // The overview from its key, the views of a channel from the blocks of input 1's strip on the
    // left screen.
    visit(QStringLiteral("Overview"), [&] { QTest::keyClick(m_window, Qt::Key_Space); });
    const std::pair<const char *, const char *> blocks[] = {{"inputBlock", "Channel Setup"},
                                                            {"eqBlock", "Equaliser"},
                                                            {"dynamics1Block", "Dynamics 1"},
                                                            {"dynamics2Block", "Dynamics 2"}};
    for (const auto &block : blocks) {
        visit(QString::fromLatin1(block.second), [&] {
            QTest::keyClick(m_window, Qt::Key_1);
            ASSERT_TRUE(AppTest::settleUntil([&] { return m_console->mapToScene(QPointF()).x() == 0; }))
                << "the left screen does not show";
            settle(200);
            QQuickItem *bank = itemNamed(m_console, QStringLiteral("bank0"));
            QQuickItem *strip = bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
            QQuickItem *item = strip ? itemNamed(strip, QString::fromLatin1(block.first)) : nullptr;
            ASSERT_TRUE(item) << block.first;
            click(item);
        });
    }
    // The help views from the menu bar's Help menu.
    visit(QStringLiteral("Keyboard Shortcuts"),
          [&] { chooseFromMenu(QStringLiteral("Help"), QStringLiteral("Keyboard Help")); });
    visit(QStringLiteral("Mouse Controls"),
          [&] { chooseFromMenu(QStringLiteral("Help"), QStringLiteral("Mouse Control Help")); });
    if (application().developerMode())
        visit(QStringLiteral("I/O Editor"),
              [&] { QTest::keyClick(m_window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); });

    for (const QString &fault : m_faults)
        ADD_FAILURE() << fault.toStdString();
    for (const QString &warning : m_warnings.messages())
        ADD_FAILURE() << "QML warning: " << warning.toStdString();

    closeUntil(QStringLiteral("ChannelView"));
    QTimer::singleShot(0, m_window,
                       [this] { chooseFromMenu(QStringLiteral("Session"), QStringLiteral("Quit")); });
    QTimer::singleShot(30000, m_window, [] {
        ADD_FAILURE() << "Session > Quit did not end the program";
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(runUntilQuit(), 0);
    EXPECT_EQ(AppTest::storedText(m_autosave, "PRAGMA integrity_check"), QStringLiteral("ok"));
    EXPECT_EQ(AppTest::storedText(m_autosave, "SELECT crashRecovery FROM Session"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(SizesAndConsoles, Sweep, testing::ValuesIn(runs),
                         [](const testing::TestParamInfo<SweepRun> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
