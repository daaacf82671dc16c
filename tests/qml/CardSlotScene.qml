import QtQuick 2.15
import orvenna 1.0
import PelmoraTest 1.0
import Tervane.Components 2.0

// What the card-slot views find by name around them: a view stack over a bare channel view and a
// storage volume "USB STICK" (folder "usb"), beside the two real card-slot ports and their cards.
Item {
    id: scene

    property Item viewStack: null
    property QtObject storageModel: volumes
    readonly property alias volumes: volumes

    function port(index) {
        return slotPorts.objectAt(index).port
    }

    function card(index) {
        return wrexaController.wrexaCardFor(port(index))
    }

    function openStack(testCase) {
        testCase.verify(volumes.makeFolder("usb"))
        volumes.attach("usb", "USB STICK")
        viewStack = Qt.createComponent("qrc:/StackView.qml").createObject(scene, {width: width, height: height})
        testCase.verify(viewStack.openView(Qt.resolvedUrl("BareChannelView.qml"), "ChannelView", {}) !== null)
        testCase.tryCompare(viewStack, "stackSize", 1)
    }

    function topView(testCase, name) {
        testCase.tryVerify(function() { return viewStack.topViewName() === name }, 5000, "on top: " + name)
        const view = viewStack.topView()
        testCase.tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    // Puts the card of that port device type into slot 1 and waits until it reports itself. The
    // emulator changes cards without warnings only through an empty slot: one card type a test file.
    function emulate(testCase, portDeviceType, cardType) {
        const slotCard = card(0)
        testCase.verify(!slotCard.connected || slotCard.wrexaCardType === cardType, "slot 1 holds another card")
        wrexaController.connectWrexaCard(0, portDeviceType)
        testCase.tryCompare(slotCard, "wrexaCardType", cardType, 15000)
        testCase.tryCompare(slotCard, "connected", true)
        testCase.tryVerify(function() { return slotCard.inputCount > 0 || slotCard.outputCount > 0 }, 5000)
        return slotCard
    }

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    TemporaryVolumes {
        id: volumes
    }

    SystemControlRecorder {
        id: systemControl
    }

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }
}
