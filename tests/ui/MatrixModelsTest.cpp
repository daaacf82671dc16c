/*
 * Tests the models that wrap the core matrix inputs and their bus sends, the selection of sends,
 * and the pairing of senders with matrix inputs in ripple routing. The fixture builds a chain of
 * factories and one input model over the session's core inputs, and each input carries its own
 * model of sends. Gains, names and enabled flags set through the wrappers land on core objects, so
 * several tests put values back when they finish.
 */
#include "tests/ui/RoutingFixture.h"

#include "ui/channels/matrix/IMatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSendModel.h"
#include "ui/channels/matrix/MatrixInput.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/matrix/MatrixSelectionList.h"
#include "ui/channels/matrix/MatrixSelectionModel.h"
#include "ui/io/routing/RippleRouteData.h"
#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include "assembly/session/ISession.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"

#include <QSignalSpy>

using namespace UserInterface;

namespace {

class MatrixModelsTest : public UiTest::RoutingTest
{
protected:
    MatrixModelsTest()
    {
        // The input model is already filled by its member initialiser, so the send models of all
        // its rows can be watched here.
        UiTest::watchModel(inputs);
        for (int row = 0; row < inputs->rowCount(); ++row)
            UiTest::watchModel(inputs->itemAt(row)->matrixBusSendModel());
    }
    ~MatrixModelsTest() override
    {
        // Routing a sender to an input writes a name on the core input, where it would outlast
        // this test's wrappers.
        for (OrvennaCore::IMatrixInput *input : layer.session->matrixInputs())
            input->setName(QString());
    }

    IMatrixBusSend *send(int input, int bus) const
    {
        // Both numbers start at 0 and must be in range: itemAt() gives null for a bad row, and
        // at() asserts on a bad bus.
        return inputs->itemAt(input)->matrixBusSendModel()->sends().at(bus);
    }

    // Each factory keeps a pointer to the one declared before it, and the model is created from
    // the last, so this order has to stay.
    MatrixBusSendFactory sendFactory;
    MatrixBusSendModelFactory sendModels{&sendFactory};
    MatrixInputFactory inputFactory{&layer.blocks.sockets, &sendModels};
    MatrixInputModelFactory models{&inputFactory};
    MatrixInputModel *inputs = models.create(layer.session->matrixInputs(), &owner);
};

TEST_F(MatrixModelsTest, TheModelsListTheCoreInputsAndTheirSendsInCoreOrder)
{
    const auto &core = layer.session->matrixInputs();
    // At least three inputs are needed; the routing test uses rows 1 and 2.
    ASSERT_GT(core.size(), 2);
    ASSERT_EQ(inputs->rowCount(), core.size());
    for (int row = 0; row < core.size(); ++row) {
        MatrixInput *input = inputs->itemAt(row);
        EXPECT_EQ(inputs->data(inputs->index(row), MatrixInputModel::MatrixInputRole).value<MatrixInput *>(),
                  input);
        EXPECT_EQ(input->matrixBusSendModel()->rowCount(), core.at(row)->matrixSends().size());
        ASSERT_NE(input->matrixInputSocket(), nullptr);
        // Both sides are weak pointers, so they are locked to compare the core socket itself.
        EXPECT_EQ(input->matrixInputSocket()->socket().lock(), core.at(row)->inputSocket().lock());
    }
    EXPECT_EQ(inputs->itemAt(-1), nullptr);
    EXPECT_EQ(inputs->itemAt(inputs->rowCount()), nullptr);
    EXPECT_TRUE(inputs->flags(inputs->index(0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(inputs->data(inputs->index(0), MatrixInputModel::MatrixInputRole + 1).isValid());

    IMatrixBusSend *first = send(0, 0);
    QSignalSpy gains(first, &IMatrixBusSend::gainChanged);
    // A gain of 40 is limited to 10, and the signal carries the limited value rather than the
    // requested one.
    first->setGain(40.0f);
    EXPECT_FLOAT_EQ(first->gain(), 10.0f);
    ASSERT_EQ(gains.count(), 1);
    EXPECT_FLOAT_EQ(gains.first().first().toFloat(), 10.0f);
    first->setGain(0.0f);
    // Toggling twice leaves the flag as it was found.
    first->setEnabled(!first->enabled());
    first->setEnabled(!first->enabled());
}

TEST_F(MatrixModelsTest, AnInputIsNamedAfterTheSenderRoutedToItsSource)
{
    MatrixInput *input = inputs->itemAt(1);
    QSignalSpy names(input, &MatrixInput::nameChanged);
    SenderSocket *sender = senderOf(local, 4);
    // The name is taken from the routed sender and must show on the core input and on its wrapper,
    // with one signal.
    input->matrixInputSocket()->setAudioSource(sender);
    EXPECT_EQ(layer.session->matrixInputs().at(1)->name(), sender->fullName());
    EXPECT_EQ(input->name(), sender->fullName());
    EXPECT_FALSE(input->name().isEmpty());
    EXPECT_EQ(names.count(), 1);

    // Removing the source empties the name again, which counts as a second change.
    input->matrixInputSocket()->setAudioSource(nullptr);
    EXPECT_EQ(layer.session->matrixInputs().at(1)->name(), QString());
    EXPECT_EQ(names.count(), 2);
}

TEST_F(MatrixModelsTest, TheSendSafeFlagsAreWrittenTogether)
{
    MatrixBusSendModel *sends = inputs->itemAt(0)->matrixBusSendModel();
    QSignalSpy changed(sends, &MatrixBusSendModel::safeEnabledForMatrixSendsChanged);
    ASSERT_FALSE(sends->safeEnabledForMatrixSends());
    sends->setSafeEnabledForMatrixSends(true);
    EXPECT_EQ(changed.count(), 1);
    // One signal stands for the whole row of sends, although every send has to be set.
    for (const IMatrixBusSend *send : sends->sends())
        EXPECT_TRUE(send->safeEnabled());
    sends->setSafeEnabledForMatrixSends(true);
    EXPECT_EQ(changed.count(), 1);
    sends->setSafeEnabledForMatrixSends(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(send(0, 1)->safeEnabled());
}

TEST_F(MatrixModelsTest, TheSelectionKeepsSendsOnceAndTellsWhetherOneIsEnabled)
{
    // The flags live on the core sends, so they are cleared first to start from a known state.
    for (int bus = 0; bus < 3; ++bus)
        send(0, bus)->setEnabled(false);
    MatrixSelectionModel selection;
    QSignalSpy changes(&selection, &MatrixSelectionModel::currentSelectionChanged);
    QSignalSpy enabled(&selection, &MatrixSelectionModel::hasEnabledSendsChanged);
    // Clearing signals even when the selection is already empty.
    selection.clear();
    EXPECT_EQ(changes.count(), 1);

    selection.addSelection(send(0, 0));
    selection.addSelection(send(0, 1));
    {
        UiTest::LogCapture log;
        selection.addSelection(send(0, 0));
        EXPECT_TRUE(log.contains("Cannot add send to selection - send already added."));
        selection.removeSelection(send(0, 2));
        EXPECT_TRUE(log.contains("Could not remove send from selection"));
    }
    EXPECT_EQ(selection.currentSelection()->count(), 2);
    EXPECT_EQ(selection.currentSelection()->sendAt(1), send(0, 1));
    EXPECT_EQ(selection.currentSelection()->sendAt(2), nullptr);
    EXPECT_FALSE(selection.hasEnabledSends());

    send(0, 1)->setEnabled(true);
    EXPECT_TRUE(selection.hasEnabledSends());
    send(0, 1)->setEnabled(false);
    EXPECT_FALSE(selection.hasEnabledSends());
    // Only the two flips count, on and then off; adding disabled sends did not signal.
    EXPECT_EQ(enabled.count(), 2);

    // Single selection empties a selection of two.
    selection.setSingleSelectionModeEnabled(true);
    EXPECT_EQ(selection.currentSelection()->count(), 0);
    // In single mode each addition replaces the one before, so only the send of bus 0 is left.
    selection.addSelection(send(0, 2));
    selection.addSelection(send(0, 0));
    EXPECT_EQ(selection.currentSelection()->sends(), QList<IMatrixBusSend *>{send(0, 0)});
    // Switching it off and on again keeps a selection of one.
    selection.setSingleSelectionModeEnabled(false);
    selection.setSingleSelectionModeEnabled(true);
    EXPECT_TRUE(selection.currentSelection()->contains(send(0, 0)));

    // A removed send no longer moves the flag.
    selection.removeSelection(send(0, 0));
    // The send is no longer selected, so enabling it must not reach the selection.
    send(0, 0)->setEnabled(true);
    EXPECT_FALSE(selection.hasEnabledSends());
    send(0, 0)->setEnabled(false);
}

TEST_F(MatrixModelsTest, ADestroyedSendLeavesTheSelection)
{
    MatrixSelectionModel selection;
    // Made without a parent so that the test can delete the wrapper while its core send lives on.
    auto *own = sendFactory.create(layer.session->matrixInputs().at(0)->matrixSends().at(0), nullptr);
    own->setEnabled(true);
    selection.addSelection(own);
    EXPECT_TRUE(selection.hasEnabledSends());
    delete own;
    // The selection has to drop the wrapper by itself, or it would keep a dangling pointer.
    EXPECT_EQ(selection.currentSelection()->count(), 0);
    EXPECT_FALSE(selection.hasEnabledSends());
    // The wrapper is gone but the flag it set is still on the core send, so it is reset there.
    layer.session->matrixInputs().at(0)->matrixSends().at(0)->setEnabled(false);
    EXPECT_EQ(sendFactory.create(nullptr, &owner), nullptr);
    EXPECT_EQ(inputFactory.create(nullptr, &owner), nullptr);
}

TEST_F(MatrixModelsTest, MatrixRoutesPairTheTappedSocketsWithTheInputsFromTheSelectedOne)
{
    Orvenna::UI::RippleRouteData data;
    UiTest::watchModel(data.routingModel());
    data.setMatrixInputModel(inputs);
    data.setRouteSelectionType(Orvenna::UI::RouteSelectionTypeClass::MatrixInputRoute);
    // Pairing starts at the selected input: the first sender goes to input row 1 and the second to
    // row 2.
    data.setSelectedMatrixInputSocket(inputs->itemAt(1)->matrixInputSocket());
    data.setRippleRoutingEnabled(true);
    data.senderSelected(senderOf(local, 0), nullptr, local);
    data.senderSelected(senderOf(local, 1), nullptr, local);
    ASSERT_EQ(data.routingModel()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const Orvenna::UI::Route *route = data.routingModel()->routeAt(row);
        EXPECT_EQ(route->channelSocket(), inputs->itemAt(1 + row)->matrixInputSocket());
        EXPECT_EQ(route->socketSelection(), senderOf(local, row));
        // A matrix route ends at an input socket and has no channel.
        EXPECT_EQ(route->channel(), nullptr);
    }
    EXPECT_EQ(data.firstItemName(), inputs->itemAt(1)->matrixInputSocket()->name());
    EXPECT_TRUE(data.selectionReady());
}

} // namespace
