// A card chosen for an emulated card slot in Wrexa Setup with the mouse, as a user does, is in its slot
// again after the program quits and starts again: Wrexa Setup shows it and the routing view finds the
// session's device on its port.

#include "tests/app/ProgramWindow.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/wrexa/WrexaCard.h"
#include "ui/io/wrexa/WrexaController.h"

#include <QQuickItem>
#include <QSettings>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using AppTest::itemNamed;
using AppTest::settleUntil;

class CardSlotRestart : public AppTest::ProgramWindow
{
protected:
    // The settings file outlives the test's folders: the slots start and end empty.
    static void forgetEmulatedCards()
    {
        QSettings store(Orvenna::UI::ConsoleSettingsBase::OrganisationName,
                        Orvenna::UI::DesktopSettings::ApplicationName);
        for (const char *key : Orvenna::UI::DesktopSettings::EmulatedCardKeys)
            store.remove(key);
    }

    void SetUp() override
    {
        forgetEmulatedCards();
        ProgramWindow::SetUp();
    }
    void TearDown() override
    {
        ProgramWindow::TearDown();
        forgetEmulatedCards();
    }

    UserInterface::Port *wrexaOne() const
    {
        UserInterface::PortModel *const ports = root().ioModel(&application())->ports();
        for (int i = 0; i < ports->count(); ++i) {
            if (ports->portAt(i)->name() == QLatin1String("WREXA 1"))
                return ports->portAt(i);
        }
        return nullptr;
    }

    bool holdsDante() const
    {
        UserInterface::Port *const port = wrexaOne();
        Orvenna::UI::WrexaCard *const card =
            port ? root().uiWrexaController(&application())->wrexaCardFor(port) : nullptr;
        return card && card->connected() && card->wrexaCardType() == Orvenna::UI::WrexaCard::Dante;
    }

    // Wrexa Setup, opened as the I/O menu's item opens it.
    QQuickItem *openWrexaSetup()
    {
        QMetaObject::invokeMethod(m_console, "openIOSetupMenu");
        return waitForView(QStringLiteral("I/O Editor")) ? topView() : nullptr;
    }

    // Opens the combo box with a press and presses the entry of that name in its list.
    void pick(QQuickItem *box, const QString &name)
    {
        click(box);
        auto *popup = box->property("popup").value<QObject *>();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(settleUntil([&] { return popup->property("opened").toBool(); }));
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(list);
        QQuickItem *entry = nullptr;
        ASSERT_TRUE(settleUntil([&] {
            entry = nullptr;
            for (int index = 0; index < box->property("count").toInt() && !entry; ++index) {
                QQuickItem *candidate = itemNamed(list, QStringLiteral("entry%1").arg(index));
                if (candidate && candidate->property("text").toString() == name)
                    entry = candidate;
            }
            return entry != nullptr;
        })) << "the list shows no "
            << name.toStdString();
        click(entry);
        ASSERT_TRUE(settleUntil([&] { return !popup->property("visible").toBool(); }));
        ASSERT_EQ(box->property("currentText").toString(), name);
    }

    // Input 1's source selection, opened with presses on its input block and its source block.
    QQuickItem *openInputOnesRouting()
    {
        m_window->requestActivate();
        if (!settleUntil([&] { return m_window->isActive(); }))
            return nullptr;
        QTest::keyClick(m_window, Qt::Key_1);
        QQuickItem *bank = itemNamed(m_console, QStringLiteral("bank0"));
        QQuickItem *strip = bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
        QQuickItem *block = strip ? itemNamed(strip, QStringLiteral("inputBlock")) : nullptr;
        if (!block)
            return nullptr;
        click(block);
        if (!waitForView(QStringLiteral("Channel Setup")))
            return nullptr;
        click(itemNamed(topView(), QStringLiteral("inputSourceBlock")));
        return waitForView(QStringLiteral("Input Selection")) ? topView() : nullptr;
    }
};

TEST_F(CardSlotRestart, DanteChosenInWrexaSetupIsThereAgainAfterARestart)
{
    QQuickItem *setup = openWrexaSetup();
    ASSERT_TRUE(setup);
    click(itemNamed(setup, QStringLiteral("slotButton0")));
    ASSERT_NO_FATAL_FAILURE(pick(itemNamed(setup, QStringLiteral("cardBox")), QStringLiteral("Dante")));
    click(itemNamed(setup, QStringLiteral("updateButton")));
    ASSERT_TRUE(settleUntil([&] { return holdsDante(); })) << "the slot takes the Dante card";
    QQuickItem *result = itemNamed(setup, QStringLiteral("updateResult"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->property("text").toString(), QStringLiteral("Wrexa 1 now holds: Dante"));
    EXPECT_EQ(quitByShortcut(), 0);

    ASSERT_NO_FATAL_FAILURE(startTakingClicks());
    ASSERT_TRUE(settleUntil([&] { return holdsDante(); })) << "the Dante card is back in its slot";
    setup = openWrexaSetup();
    ASSERT_TRUE(setup);
    EXPECT_EQ(itemNamed(setup, QStringLiteral("cardBox"))->property("currentText").toString(),
              QStringLiteral("Dante"));
    EXPECT_FALSE(itemNamed(setup, QStringLiteral("updateResult"))->isVisible())
        << "nothing updated in this run";
    click(itemNamed(m_console, QStringLiteral("titleItem")));
    ASSERT_TRUE(settleUntil([&] { return topViewName() != QLatin1String("I/O Editor"); }));

    QQuickItem *routing = openInputOnesRouting();
    ASSERT_TRUE(routing);
    QQuickItem *port = itemNamed(routing, QStringLiteral("port_WREXA 1"));
    ASSERT_TRUE(port);
    click(itemNamed(port, QStringLiteral("portTitle")));
    ASSERT_TRUE(
        settleUntil([&] { return routing->property("selectedPort").value<QObject *>() == wrexaOne(); }));
    EXPECT_TRUE(wrexaOne()->isConnected());
    // The port panel warns of a port that lost its device or of a device that changed.
    QQuickItem *panel = itemNamed(routing, QStringLiteral("portPanel"));
    ASSERT_TRUE(panel);
    QQuickItem *header = panel->isVisible() ? itemNamed(panel, QStringLiteral("warningHeader")) : nullptr;
    QQuickItem *title = panel->isVisible() ? itemNamed(panel, QStringLiteral("warningTitle")) : nullptr;
    EXPECT_FALSE(header && header->property("text").toString() == QLatin1String("Disconnected"))
        << "the routing view warns: " << (title ? title->property("text").toString().toStdString() : "");
}

} // namespace
