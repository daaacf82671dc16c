import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The card-slot port panels and the I/O warning boxes, over the real card-slot front end.
Item {
    id: root

    width: settings.screenWidth
    height: settings.screenHeight

    // The program's first session load resets the engine; the tests start after its warning time.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Instantiator {
        id: slotPorts
        model: wrexaController
        QtObject {
            readonly property var port: modelData
        }
    }

    SignalSpy {
        id: buttonClicks
    }

    function create(testCase, file, properties) {
        const component = Qt.createComponent("qrc:/" + file)
        testCase.compare(component.status, Component.Ready, component.errorString())
        const made = testCase.createTemporaryObject(component, root, properties)
        testCase.verify(made !== null)
        return made
    }

    TestCase {
        id: warnings
        name: "IOWarnings"
        when: windowShown && !firstLoadSettling.running

        function test_disconnectedWarning_data() {
            return [
                {tag: "named", port: "Wrexa 1", device: "Stage rack", button: true,
                 text: "Stage rack is no longer connected to Wrexa 1"},
                {tag: "no device name", port: "Wrexa 1", device: "", button: false, text: "No device connected"},
                {tag: "no port name", port: "", device: "Stage rack", button: false, text: "No device connected"},
                {tag: "markup stays literal", port: "<b>A</b>", device: "<i>B</i>", button: true,
                 text: "<i>B</i> is no longer connected to <b>A</b>"}
            ]
        }

        function test_disconnectedWarning(data) {
            const box = root.create(warnings, "DeviceDisconnectedWarning.qml",
                                    {portName: data.port, deviceName: data.device})
            compare(findChild(box, "warningHeader").text, "Disconnected")
            const title = findChild(box, "warningTitle")
            compare(title.text, data.text)
            compare(title.textFormat, Text.PlainText)
            const button = findChild(box, "warningButton")
            compare(button.visible, data.button)
            compare(findChild(box, "warningInfo").visible, data.button)
            buttonClicks.target = box
            buttonClicks.signalName = "removeClicked"
            buttonClicks.clear()
            if (data.button) {
                compare(button.text, "Remove")
                mouseClick(button)
                compare(buttonClicks.count, 1)
            }
        }

        function test_configurationChangedWarning_data() {
            return [
                {tag: "conform allowed", allow: true},
                {tag: "conform refused", allow: false}
            ]
        }

        function test_configurationChangedWarning(data) {
            const box = root.create(warnings, "DeviceConfigurationChangedWarning.qml",
                                    {deviceName: "Wrexa 2", allowConform: data.allow})
            compare(findChild(box, "warningHeader").text, "Changed")
            compare(findChild(box, "warningTitle").text,
                    "Connected device or the IO configuration of Wrexa 2 has changed")
            const button = findChild(box, "warningButton")
            compare(button.visible, data.allow)
            compare(findChild(box, "warningInfo").visible, data.allow)
            buttonClicks.target = box
            buttonClicks.signalName = "conformClicked"
            buttonClicks.clear()
            if (data.allow) {
                mouseClick(button)
                compare(buttonClicks.count, 1)
            }
        }

        function test_configurationTextsCanBeReplaced() {
            const box = root.create(warnings, "DeviceConfigurationChangedWarning.qml",
                                    {deviceName: "Wrexa 2", allowConform: true})
            box.header = "AMM device detected"
            box.title = "Connected device in Wrexa slot 2 has changed to AMM and requires conform to be activated"
            box.infoText = ""
            compare(findChild(box, "warningHeader").text, "AMM device detected")
            verify(!findChild(box, "warningInfo").visible)
            verify(findChild(box, "warningButton").visible)
        }

        function test_fixedWarnings_data() {
            return [
                {tag: "rack rate", file: "HosvarrackSamplerateMismatchWarning.qml", header: "Sample Rate Mismatch",
                 text: "HosvarRack works only with 48kHz sample rate. Current sample rate is 96kHz"},
                {tag: "centre leg", file: "CentreLegAudioDropOutWarning.qml", header: "Audio Leg Dropout",
                 text: "Routing LCR or LRM to an effect will lose the centre/mono leg as effects are stereo only"}
            ]
        }

        function test_fixedWarnings(data) {
            const box = root.create(warnings, data.file, {})
            compare(findChild(box, "warningHeader").text, data.header)
            compare(findChild(box, "warningTitle").text, data.text)
            verify(!findChild(box, "warningButton").visible)
        }
    }

    TestCase {
        id: madi
        name: "MadiSampleRateConversionControl"
        when: windowShown && !firstLoadSettling.running

        function test_autoShowsOneRowThenMadi64ShowsTheRates() {
            const record = {madiTransmitMode: Port.Auto}
            const panel = root.create(madi, "MadiSampleRateConversionControl.qml", {port: record, wrexaCard: null})
            verify(findChild(panel, "autoButton").checked)
            verify(!findChild(panel, "rateRow").visible)
            verify(!findChild(panel, "connectedDeviceLabel").visible)
            mouseClick(findChild(panel, "madi64Button"))
            compare(record.madiTransmitMode, Port.Madi48K)
            // A plain record does not notify: hand the panel the changed port.
            panel.port = {madiTransmitMode: record.madiTransmitMode}
            verify(findChild(panel, "connectedDeviceLabel").visible)
            verify(findChild(panel, "rateRow").visible)
            verify(findChild(panel, "madi48kButton").checked)
            verify(findChild(panel, "madi64Button").checked)
        }

        // The MADI card emulator warns about the automatic-conversion message that every mode change
        // sends, at a time of its own, so these cases use plain port records.
        function test_checkedButtonsFollowTheMode_data() {
            return [
                {tag: "auto", mode: Port.Auto, checked: ["autoButton"], rates: false},
                {tag: "rack", mode: Port.QuennetControl, checked: ["rackButton"], rates: false},
                {tag: "48k", mode: Port.Madi48K, checked: ["madi64Button", "madi48kButton"], rates: true},
                {tag: "SMUX", mode: Port.Madi96SMUX, checked: ["madi64Button", "smuxButton"], rates: true},
                {tag: "high speed", mode: Port.Madi96HighSpeed, checked: ["madi64Button", "highSpeedButton"],
                 rates: true}
            ]
        }

        function test_checkedButtonsFollowTheMode(data) {
            const panel = root.create(madi, "MadiSampleRateConversionControl.qml",
                                      {port: {madiTransmitMode: data.mode}, wrexaCard: null})
            const buttons = ["autoButton", "rackButton", "madi64Button", "madi48kButton", "smuxButton",
                             "highSpeedButton"]
            for (let i = 0; i < buttons.length; ++i)
                compare(findChild(panel, buttons[i]).checked, data.checked.indexOf(buttons[i]) >= 0, buttons[i])
            compare(findChild(panel, "rateRow").visible, data.rates)
            compare(findChild(panel, "smuxButton").selectedColor,
                    data.mode === Port.Auto ? colors.mediumGrey : colors.socketControlMode)
        }

        function test_buttonsWriteTheirModes_data() {
            return [
                {tag: "auto", button: "autoButton", mode: Port.Auto},
                {tag: "rack", button: "rackButton", mode: Port.QuennetControl},
                {tag: "Madi64", button: "madi64Button", mode: Port.Madi48K},
                {tag: "48k", button: "madi48kButton", mode: Port.Madi48K},
                {tag: "SMUX", button: "smuxButton", mode: Port.Madi96SMUX},
                {tag: "high speed", button: "highSpeedButton", mode: Port.Madi96HighSpeed}
            ]
        }

        function test_buttonsWriteTheirModes(data) {
            const record = {madiTransmitMode: Port.Madi96HighSpeed === data.mode ? Port.Madi48K : Port.Madi96HighSpeed}
            const panel = root.create(madi, "MadiSampleRateConversionControl.qml", {port: record, wrexaCard: null})
            mouseClick(findChild(panel, data.button))
            compare(record.madiTransmitMode, data.mode)
        }

        function test_rackHidesMadi64() {
            const panel = root.create(madi, "MadiSampleRateConversionControl.qml",
                                      {port: {madiTransmitMode: Port.Auto}, wrexaCard: {rackConnected: true}})
            verify(!findChild(panel, "madi64Button").visible)
            const emptySlotCard = wrexaController.wrexaCardFor(slotPorts.objectAt(1).port)
            verify(!emptySlotCard.rackConnected)
            panel.wrexaCard = emptySlotCard
            verify(findChild(panel, "madi64Button").visible)
        }

        function test_noPortIsSafe() {
            const panel = root.create(madi, "MadiSampleRateConversionControl.qml", {})
            verify(findChild(panel, "autoButton").checked)
            mouseClick(findChild(panel, "madi64Button"))
        }
    }

    TestCase {
        id: src
        name: "SampleRateConversionControl"
        when: windowShown && !firstLoadSettling.running

        function test_cardRateText_data() {
            return [
                {tag: "96000", rate: 96000, text: "96K"},
                {tag: "0", rate: 0, text: "-"},
                {tag: "48000", rate: 48000, text: "48K"},
                {tag: "48049", rate: 48049, text: "48K"},
                {tag: "47951", rate: 47951, text: "48K"},
                {tag: "48050", rate: 48050, text: "-"},
                {tag: "88001", rate: 88001, text: "96K"},
                {tag: "88000", rate: 88000, text: "-"}
            ]
        }

        function test_cardRateText(data) {
            const panel = root.create(src, "SampleRateConversionControl.qml", {})
            compare(panel.cardRateText(data.rate), data.text)
        }

        function test_withoutACard() {
            const panel = root.create(src, "SampleRateConversionControl.qml", {})
            compare(findChild(panel, "srcState").text, "Disabled")
            compare(findChild(panel, "cardRate").text, "-")
            verify(!findChild(panel, "srcActiveLabel").visible)
            compare(findChild(panel, "consoleRate").text,
                    uiModel.session.preferences.sampleRate === 96000 ? "96K" : "48K")
        }

        function test_emptySlotCardMismatch() {
            const card = wrexaController.wrexaCardFor(slotPorts.objectAt(1).port)
            const panel = root.create(src, "SampleRateConversionControl.qml", {wrexaCard: card})
            compare(findChild(panel, "cardRate").text, panel.cardRateText(card.cardInputSamplerate))
            const mismatch = !card.samplerateConversionActive
                    && Math.abs(card.cardSamplerate - uiModel.session.preferences.sampleRate) > 50
            compare(findChild(panel, "consoleRate").color, mismatch ? colors.red : colors.darkGreen)
        }
    }
}
