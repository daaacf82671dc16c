#include "tests/app/ProgramWindow.h"
#include "tests/app/SweepSupport.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace {

using AppTest::itemNamed;

// An edit a user makes in the window, with what to press for it.
struct Edit
{
    const char *name;
    std::function<void(class SnapshotRecallWindow &)> make;
};

void PrintTo(const Edit &edit, std::ostream *out)
{
    *out << edit.name;
}

// Snapshot 1 with an unsaved edit made through the window, two snapshots inserted after it with
// the session view's Insert New, then snapshot 1 fired and fired again from its row: each recall
// leaves it saved, its row offering Re-Fire and no Update, also where the edit is of a field a
// recall never takes (the processing order), whose live value the recall writes into the
// snapshot; firing snapshot 2 leaves that one saved, and an edit after it marks it again.
class SnapshotRecallWindow : public AppTest::ProgramWindow, public testing::WithParamInterface<Edit>
{
public:
    using ProgramWindow::click;
    using ProgramWindow::endProgram;
    using ProgramWindow::startTakingClicks;
    using ProgramWindow::topView;
    using ProgramWindow::waitForView;
    QQuickWindow *window() const { return m_window; }

    // Input 1's strip on the left screen of the channel view.
    QQuickItem *inputOnesStrip()
    {
        // Shortcuts reach the active window only.
        m_window->requestActivate();
        if (!settleUntil([&] { return m_window->isActive(); }))
            return nullptr;
        QTest::keyClick(m_window, Qt::Key_1);
        if (!AppTest::settleUntil([&] { return m_console->mapToScene(QPointF()).x() == 0; }))
            return nullptr;
        QQuickItem *bank = itemNamed(m_console, QStringLiteral("bank0"));
        return bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
    }

    // Input 1's setup view, opened with a press on its input block.
    QQuickItem *inputOnesSetup()
    {
        QQuickItem *strip = inputOnesStrip();
        QQuickItem *block = strip ? itemNamed(strip, QStringLiteral("inputBlock")) : nullptr;
        if (!block)
            return nullptr;
        click(block);
        return waitForView(QStringLiteral("Channel Setup")) ? topView() : nullptr;
    }

    // Input 1 selected with a press on its output block, so that the control strip shows it.
    QQuickItem *controlStripOfInputOne()
    {
        QQuickItem *strip = inputOnesStrip();
        QQuickItem *output = strip ? itemNamed(strip, QStringLiteral("outputBlock")) : nullptr;
        QQuickItem *controlStrip = SweepTest::itemOfType(m_window->contentItem(), "ControlStrip_");
        if (!output || !controlStrip)
            return nullptr;
        const auto showsInputOne = [&] {
            return controlStrip->property("channel").value<QObject *>() ==
                   strip->property("channel").value<QObject *>();
        };
        if (!showsInputOne())
            click(output);
        return settleUntil(showsInputOne) ? controlStrip : nullptr;
    }

    void closeViews()
    {
        for (int attempt = 0; attempt < 6 && topViewName() != QLatin1String("ChannelView"); ++attempt) {
            QQuickItem *title = itemNamed(m_console, QStringLiteral("titleItem"));
            if (!title || !title->isVisible())
                break;
            click(title);
            QTest::qWait(300);
        }
    }

    static bool settleUntil(const std::function<bool()> &condition)
    {
        return AppTest::settleUntil(condition);
    }

    // The session view's row of the snapshot number.
    QQuickItem *row(int number)
    {
        QQuickItem *list = itemNamed(topView(), QStringLiteral("snapshotList"));
        QQuickItem *found = nullptr;
        settleUntil([&] {
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (item->objectName() == QLatin1String("snapshotRow") && item->isVisible()) {
                    auto *snapshot = item->property("snapshot").value<QObject *>();
                    if (snapshot && snapshot->property("indexInSession").toInt() == number)
                        found = item;
                }
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            if (list)
                walk(list);
            return found != nullptr;
        });
        return found;
    }

    bool unsaved(QQuickItem *row) const
    {
        return row->property("snapshot").value<QObject *>()->property("hasUnsavedChanges").toBool();
    }

    bool loading() const
    {
        return m_program->resolver().snapshotManager(&m_program->application())->loading();
    }

    // Selects the row with a press on its name and presses its fire button.
    void fire(int number, const char *label)
    {
        QQuickItem *shown = row(number);
        ASSERT_TRUE(shown);
        click(itemNamed(shown, QStringLiteral("snapshotName")));
        QQuickItem *button = itemNamed(shown, QStringLiteral("fireButton"));
        ASSERT_TRUE(settleUntil([&] { return button && button->isVisible(); }));
        ASSERT_EQ(button->property("text").toString().toStdString(), label);
        click(button);
        QTest::qWait(50);
        ASSERT_TRUE(settleUntil([&] { return !loading(); }));
    }

    // The recall's own writes, queued to other threads, come in a little later: the row is read
    // again for a while.
    void expectSavedAfterRecall(int number, const char *what)
    {
        QQuickItem *shown = row(number);
        ASSERT_TRUE(shown);
        QQuickItem *update = itemNamed(shown, QStringLiteral("updateButton"));
        ASSERT_TRUE(update);
        for (int wait = 0; wait < 15; ++wait) {
            QTest::qWait(100);
            EXPECT_FALSE(unsaved(shown)) << what << " leaves snapshot " << number << " unsaved";
            EXPECT_FALSE(update->isVisible()) << what << " offers Update on snapshot " << number;
            if (HasFailure())
                return;
        }
        EXPECT_EQ(itemNamed(shown, QStringLiteral("fireButton"))->property("text").toString().toStdString(),
                  "Re-Fire");
    }
};

// Presses the item's centre, moves the mouse by the offset in small steps as a hand does, and releases.
void drag(QQuickWindow *window, QQuickItem *item, const QPoint &offset)
{
    const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(window, start + offset * step / 12, 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + offset, 10);
}

const Edit edits[] = {
    {"Mute",
     [](SnapshotRecallWindow &test) {
         QQuickItem *strip = test.controlStripOfInputOne();
         ASSERT_TRUE(strip);
         test.click(itemNamed(strip, QStringLiteral("muteButton")));
     }},
    {"MuteBeforeARestart",
     [](SnapshotRecallWindow &test) {
         QQuickItem *strip = test.controlStripOfInputOne();
         ASSERT_TRUE(strip);
         test.click(itemNamed(strip, QStringLiteral("muteButton")));
         QTest::qWait(500);
         test.endProgram();
         ASSERT_NO_FATAL_FAILURE(test.startTakingClicks());
     }},
    {"Fader",
     [](SnapshotRecallWindow &test) {
         QQuickItem *strip = test.controlStripOfInputOne();
         ASSERT_TRUE(strip);
         QQuickItem *grip = itemNamed(itemNamed(strip, QStringLiteral("fader")), QStringLiteral("handle"));
         ASSERT_TRUE(grip);
         drag(test.window(), grip, QPoint(0, -96));
     }},
    {"Pan",
     [](SnapshotRecallWindow &test) {
         QQuickItem *strip = test.controlStripOfInputOne();
         ASSERT_TRUE(strip);
         QQuickItem *rotary = itemNamed(strip, QStringLiteral("panRotary"));
         ASSERT_TRUE(rotary);
         drag(test.window(), rotary, QPoint(-30, 0));
     }},
    {"Name",
     [](SnapshotRecallWindow &test) {
         QQuickItem *setup = test.inputOnesSetup();
         ASSERT_TRUE(setup);
         test.click(itemNamed(setup, QStringLiteral("nameButton")));
         QQuickItem *field = nullptr;
         ASSERT_TRUE(AppTest::settleUntil([&] {
             field = test.topView() ? itemNamed(test.topView(), QStringLiteral("inputField")) : nullptr;
             return field && field->isVisible() && field->hasActiveFocus();
         }));
         QTest::keyClick(test.window(), Qt::Key_A, Qt::ControlModifier);
         for (const char letter : {'K', 'i', 'c', 'k'})
             QTest::keyClick(test.window(), letter);
         QTest::keyClick(test.window(), Qt::Key_Return);
         test.closeViews();
     }},
    {"ProcessingOrder",
     [](SnapshotRecallWindow &test) {
         QQuickItem *setup = test.inputOnesSetup();
         ASSERT_TRUE(setup);
         test.click(itemNamed(setup, QStringLiteral("orderButton")));
         test.closeViews();
     }},
    {"EqualiserOnOff",
     [](SnapshotRecallWindow &test) {
         QQuickItem *strip = test.inputOnesStrip();
         QQuickItem *block = strip ? itemNamed(strip, QStringLiteral("eqBlock")) : nullptr;
         ASSERT_TRUE(block);
         const QPoint centre = block->mapToScene(QPointF(block->width() / 2, block->height() / 2)).toPoint();
         QTest::mouseClick(test.window(), Qt::RightButton, Qt::NoModifier, centre);
     }},
};

TEST_P(SnapshotRecallWindow, FiringASnapshotAfterInsertingFromItsUnsavedEditLeavesItSaved)
{
    openFromMainMenu("sessionItem");
    ASSERT_TRUE(waitForView(QStringLiteral("Session")));
    ASSERT_TRUE(row(1));
    ASSERT_FALSE(unsaved(row(1)));
    closeViews();

    ASSERT_NO_FATAL_FAILURE(GetParam().make(*this));
    openFromMainMenu("sessionItem");
    ASSERT_TRUE(waitForView(QStringLiteral("Session")));
    ASSERT_TRUE(settleUntil([&] { return unsaved(row(1)); })) << "the edit leaves snapshot 1 saved";

    for (int inserted = 0; inserted < 2; ++inserted) {
        click(itemNamed(topView(), QStringLiteral("insertNewButton")));
        QTest::qWait(50);
        ASSERT_TRUE(settleUntil([&] { return !loading() && row(inserted + 2); }));
    }
    ASSERT_TRUE(unsaved(row(1)));

    ASSERT_NO_FATAL_FAILURE(fire(1, "Fire"));
    expectSavedAfterRecall(1, "Fire");
    ASSERT_NO_FATAL_FAILURE(fire(1, "Re-Fire"));
    expectSavedAfterRecall(1, "Re-Fire");
    ASSERT_NO_FATAL_FAILURE(fire(2, "Fire"));
    expectSavedAfterRecall(2, "Firing snapshot 2");

    // An edit after the recalls marks the recalled snapshot again.
    closeViews();
    QQuickItem *strip = controlStripOfInputOne();
    ASSERT_TRUE(strip);
    click(itemNamed(strip, QStringLiteral("muteButton")));
    openFromMainMenu("sessionItem");
    ASSERT_TRUE(waitForView(QStringLiteral("Session")));
    EXPECT_TRUE(settleUntil([&] { return unsaved(row(2)); })) << "an edit after the recall leaves it saved";
}

INSTANTIATE_TEST_SUITE_P(Edits, SnapshotRecallWindow, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<Edit> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
