import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The audio sync and meter preference views, opened by the real console window's openers.
Item {
    id: root

    readonly property var preferences: uiModel.session.preferences
    readonly property var meter: preferences.meter
    property var win: null
    property var stack: null

    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight

    // The program's first session load resets the engine; the tests start after its warning time.
    Timer {
        id: firstLoadSettling
        interval: 2500
        running: true
    }

    Loader {
        id: windowHost
        active: false
        source: "qrc:/Window.qml"
        width: root.width
        height: root.height
    }

    function start(testCase) {
        if (!win) {
            windowHost.active = true
            testCase.verify(windowHost.status === Loader.Ready, "the console window loads")
            win = windowHost.item
            stack = testCase.findChild(win, "viewStack")
        }
    }

    function item(testCase, view, name) {
        const found = testCase.findChild(view, name)
        testCase.verify(found !== null, "no item " + name)
        return found
    }

    function topView(testCase, name) {
        testCase.tryVerify(function() { return stack.topViewName() === name }, 5000, "on top: " + name)
        const view = stack.topView()
        testCase.tryCompare(view, "viewStatus", ViewStatus.Active)
        return view
    }

    function closeAll(testCase) {
        stack.popAll()
        testCase.tryVerify(function() { return stack.stackSize <= 1 })
    }

    TestCase {
        id: audioSync
        name: "AudioSyncMenu"
        when: windowShown && !firstLoadSettling.running

        property int savedSource: 0
        property int savedRate: 0

        function init() {
            root.start(audioSync)
            savedSource = root.preferences.syncSource
            savedRate = root.preferences.sampleRate
        }
        function cleanup() {
            root.preferences.syncSource = savedSource
            root.preferences.sampleRate = savedRate
            consoleStatus.inDeveloperMode = false
            root.closeAll(audioSync)
        }

        function open() {
            root.win.openAudioSyncMenu()
            return root.topView(audioSync, "Audio Sync Menu")
        }

        // Without an engine report the header gives the rate the session runs at, as the user changes it.
        function test_headerNamesTheSourceAndTheSessionsRate_data() {
            return [
                {tag: "48 to 96", from: Preferences.SampleRate48kHz, item: "sampleRateItem96000", to: "96000"},
                {tag: "96 to 48", from: Preferences.SampleRate96kHz, item: "sampleRateItem48000", to: "48000"}
            ]
        }

        function test_headerNamesTheSourceAndTheSessionsRate(data) {
            compare(engineStatus.masterSampleRate, 0, "no engine reports a rate here")
            root.preferences.sampleRate = data.from
            const view = open()
            const header = root.item(audioSync, view, "clockSourceHeader")
            compare(header.subText, "Using Internal Crystal\nCurrent sample rate: " + data.from + "Hz")
            compare(root.item(audioSync, view, "internalSourceItem").subText, data.from + "Hz")
            mouseClick(root.item(audioSync, view, data.item))
            const dialog = root.topView(audioSync, "Confirm Change")
            mouseClick(root.item(audioSync, dialog, "doneButton"))
            root.topView(audioSync, "Audio Sync Menu")
            compare(header.subText, "Using Internal Crystal\nCurrent sample rate: " + data.to + "Hz")
        }

        function test_sourceNames_data() {
            return [
                {tag: "internal", source: Preferences.SyncSourceInternal, name: "Internal Crystal"},
                {tag: "word clock", source: Preferences.SyncSourceWordClock, name: "Word Clock"},
                {tag: "local AES", source: Preferences.SyncSourceLocalAes, name: "Local AES/EBU"},
                {tag: "slot 1", source: Preferences.SyncSourceWrexa1, name: "Wrexa 1"},
                {tag: "slot 2", source: Preferences.SyncSourceWrexa2, name: "Wrexa 2"},
                {tag: "unknown", source: 17, name: "Internal Crystal"}
            ]
        }

        function test_sourceNames(data) {
            compare(open().syncSourceName(data.source), data.name)
        }

        function test_sourceItemsSetThePreferredSource_data() {
            return [
                {tag: "word clock", item: "wordClockSourceItem", source: Preferences.SyncSourceWordClock},
                {tag: "local AES", item: "localAesSourceItem", source: Preferences.SyncSourceLocalAes},
                {tag: "slot 1", item: "slotSourceItem1", source: Preferences.SyncSourceWrexa1},
                {tag: "slot 2", item: "slotSourceItem2", source: Preferences.SyncSourceWrexa2},
                {tag: "internal", item: "internalSourceItem", source: Preferences.SyncSourceInternal}
            ]
        }

        function test_sourceItemsSetThePreferredSource(data) {
            root.preferences.syncSource = data.source === Preferences.SyncSourceInternal
                    ? Preferences.SyncSourceWordClock : Preferences.SyncSourceInternal
            const tile = root.item(audioSync, open(), data.item)
            compare(tile.iconColor, colors.lightGrey)
            mouseClick(tile)
            compare(root.preferences.syncSource, data.source)
            compare(tile.iconColor, colors.consoleColumn)
        }

        function test_quietInputsShowTheirHints() {
            const view = open()
            compare(engineStatus.wordClockSampleRate, 0)
            compare(root.item(audioSync, view, "wordClockSourceItem").subText, "Bottom BNC on rear panel")
            compare(root.item(audioSync, view, "localAesSourceItem").subText, "")
            compare(root.item(audioSync, view, "internalSourceItem").subText,
                    root.preferences.sampleRate === Preferences.SampleRate96kHz ? "96000Hz" : "48000Hz")
        }

        function test_slotItemsNameTheirPorts() {
            const view = open()
            compare(wrexaController.rowCount(), 2)
            for (let number = 1; number <= 2; ++number) {
                const tile = root.item(audioSync, view, "slotSourceItem" + number)
                compare(tile.text, tile.port.name)
                compare(tile.subText, "")
                consoleStatus.inDeveloperMode = true
                compare(tile.subText, "\nDisconnected", "an empty slot in developer mode")
                consoleStatus.inDeveloperMode = false
            }
        }

        function test_slotRateText_data() {
            return [
                {tag: "SMUX near 48k", type: Port.Madi, mode: Port.Madi96SMUX, rate: 48010, text: "96020Hz (SMUX)"},
                {tag: "SMUX 50 below", type: Port.MadiCat5, mode: Port.Madi96SMUX, rate: 47950, text: "95900Hz (SMUX)"},
                {tag: "SMUX at 96k", type: Port.Madi, mode: Port.Madi96SMUX, rate: 96000, text: "96000Hz (SMUX)"},
                {tag: "SMUX 51 above", type: Port.Madi, mode: Port.Madi96SMUX, rate: 48051, text: "48051Hz (SMUX)"},
                {tag: "high speed", type: Port.MadiCat5, mode: Port.Madi96HighSpeed, rate: 96000, text: "96000Hz (HS)"},
                {tag: "MADI 48k", type: Port.Madi, mode: Port.Madi48K, rate: 48000, text: "48000Hz"},
                {tag: "not MADI", type: Port.Dante, mode: Port.Madi96SMUX, rate: 48000, text: "48000Hz"}
            ]
        }

        function test_slotRateText(data) {
            compare(open().slotRateText(data.type, data.mode, data.rate), data.text)
        }

        function test_cardSyncTextWithoutACard() {
            const view = open()
            compare(view.cardSyncText(null), "Disconnected")
            compare(view.cardSyncText(wrexaController.wrexaCardFor(root.item(audioSync, view, "slotSourceItem1").port)),
                    "Disconnected")
        }

        // The view floats over the channel view and leaves its output blocks free: in the console's
        // height and in the smallest window, every tile ends within the view and takes its press.
        function test_everyTileLiesWithinTheView_data() {
            return [
                {tag: "console height", height: settings.screenHeight},
                {tag: "smallest window", height: settings.minScreenHeight}
            ]
        }

        function test_everyTileLiesWithinTheView(data) {
            windowHost.height = data.height
            const view = open()
            verify(view.height < root.win.height - metrics.outputBlockHeight, "the view floats")
            const tiles = ["clockSourceHeader", "internalSourceItem", "wordClockSourceItem", "localAesSourceItem",
                           "slotSourceItem1", "slotSourceItem2", "engineRateHeader", "sampleRateItem48000",
                           "sampleRateItem96000"]
            for (let i = 0; i < tiles.length; ++i) {
                const tile = root.item(audioSync, view, tiles[i])
                const at = tile.mapToItem(view, 0, 0)
                verify(at.x >= 0 && at.y >= 0 && at.x + tile.width <= view.width && at.y + tile.height <= view.height,
                       tiles[i] + " at " + at.x + "," + at.y + " leaves the view of " + view.width + "x" + view.height)
            }
            for (let j = 0; j < tiles.length; ++j) {
                for (let k = j + 1; k < tiles.length; ++k) {
                    const a = root.item(audioSync, view, tiles[j]).mapToItem(view, 0, 0)
                    const b = root.item(audioSync, view, tiles[k]).mapToItem(view, 0, 0)
                    const first = root.item(audioSync, view, tiles[j])
                    const second = root.item(audioSync, view, tiles[k])
                    const apart = a.x + first.width <= b.x || b.x + second.width <= a.x
                        || a.y + first.height <= b.y || b.y + second.height <= a.y
                    verify(apart, tiles[j] + " and " + tiles[k] + " overlap")
                }
            }
            const rate = root.item(audioSync, view, "sampleRateItem96000")
            mouseClick(rate, rate.width / 2, rate.height - 4)
            const dialog = root.topView(audioSync, "Confirm Change")
            mouseClick(root.item(audioSync, dialog, "cancelButton"))
            root.topView(audioSync, "Audio Sync Menu")
            windowHost.height = root.height
        }

        function test_sampleRateAsksFirst_data() {
            return [
                {tag: "48 to 96", from: Preferences.SampleRate48kHz, item: "sampleRateItem96000",
                 ok: true, to: Preferences.SampleRate96kHz},
                {tag: "96 again", from: Preferences.SampleRate96kHz, item: "sampleRateItem96000",
                 ok: true, to: Preferences.SampleRate96kHz},
                {tag: "cancelled", from: Preferences.SampleRate96kHz, item: "sampleRateItem48000",
                 ok: false, to: Preferences.SampleRate96kHz}
            ]
        }

        function test_sampleRateAsksFirst(data) {
            root.preferences.sampleRate = data.from
            const view = open()
            const tile = root.item(audioSync, view, data.item)
            mouseClick(tile)
            const dialog = root.topView(audioSync, "Confirm Change")
            compare(dialog.okText, "Change")
            compare(root.preferences.sampleRate, data.from, "nothing changes before the answer")
            if (data.ok)
                dialog.okClicked()
            else
                dialog.cancelClicked()
            compare(root.preferences.sampleRate, data.to)
            const current = root.item(audioSync, view, "sampleRateItem" + data.to)
            compare(current.subText, "Selected sample rate")
            compare(current.iconColor, colors.audioSyncMenu)
        }
    }

    TestCase {
        id: meterMenu
        name: "MeterPreferencesMenu"
        when: windowShown && !firstLoadSettling.running

        function init() {
            root.start(meterMenu)
            root.meter.setDefaults()
        }
        function cleanup() {
            root.closeAll(meterMenu)
            root.meter.setDefaults()
            consoleStatus.inDeveloperMode = false
            uiModel.selectChannel(null)
        }

        function open() {
            root.win.openMeterPreferences()
            return root.topView(meterMenu, "Meter Preferences")
        }

        function rotary(view, number) {
            const loader = root.item(meterMenu, view, "indicatorLoader" + number)
            verify(loader.item !== null)
            return loader.item
        }

        function test_rotariesScaleTheirValue_data() {
            return [
                {tag: "attack +4", rotary: 2, property: "attack", from: 0.01, steps: 4, to: 0.011},
                {tag: "release -2", rotary: 3, property: "release", from: 1.0, steps: -2, to: 0.95},
                {tag: "peak hold +2", rotary: 4, property: "peakHold", from: 2.0, steps: 2, to: 2.2},
                {tag: "attack at its top", rotary: 2, property: "attack", from: 0.1, steps: 10, to: 0.1}
            ]
        }

        function test_rotariesScaleTheirValue(data) {
            root.meter[data.property] = data.from
            const view = open()
            const indicator = rotary(view, data.rotary)
            verify(indicator.active)
            indicator.primaryControlChanged(data.steps)
            fuzzyCompare(root.meter[data.property], data.to, 1e-6)
        }

        function test_intervalNeedsDeveloperMode_data() {
            return [
                {tag: "off", developer: false},
                {tag: "on", developer: true}
            ]
        }

        function test_intervalNeedsDeveloperMode(data) {
            consoleStatus.inDeveloperMode = data.developer
            root.meter.updateInterval = 0.05
            const view = open()
            const slider = root.item(meterMenu, view, "intervalSlider")
            const indicator = rotary(view, 1)
            compare(slider.visible, data.developer)
            compare(indicator.visible, data.developer)
            compare(indicator.active, data.developer)
            indicator.primaryControlChanged(4)
            fuzzyCompare(root.meter.updateInterval, data.developer ? 0.055 : 0.05, 1e-6)
        }

        function test_slidersShowTheirRanges_data() {
            return [
                {tag: "interval", slider: "intervalSlider", min: "1ms", max: "100ms"},
                {tag: "attack", slider: "attackSlider", min: "2ms", max: "100ms"},
                {tag: "release", slider: "releaseSlider", min: "100ms", max: "3s"},
                {tag: "peak hold", slider: "peakHoldSlider", min: "1ms", max: "10s"}
            ]
        }

        function test_slidersShowTheirRanges(data) {
            const slider = root.item(meterMenu, open(), data.slider)
            compare(slider.minValueText, data.min)
            compare(slider.maxValueText, data.max)
        }

        function test_slidersFollowTheirPreference_data() {
            return [
                {tag: "attack", slider: "attackSlider", property: "attack", value: 0.05},
                {tag: "release", slider: "releaseSlider", property: "release", value: 2.0},
                {tag: "peak hold", slider: "peakHoldSlider", property: "peakHold", value: 5.0}
            ]
        }

        function test_slidersFollowTheirPreference(data) {
            const slider = root.item(meterMenu, open(), data.slider)
            root.meter[data.property] = data.value
            fuzzyCompare(slider.value, data.value, 1e-6)
        }

        function test_draggingASliderWritesItsPreference() {
            const view = open()
            const slider = root.item(meterMenu, view, "releaseSlider")
            const before = root.meter.release
            const y = slider.height / 2
            mousePress(slider, slider.width / 4, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(slider, slider.width / 4 + step * slider.width / 20, y, 10)
            verify(root.meter.release > before, "written while dragged")
            fuzzyCompare(root.meter.release, slider.value, 1e-6)
            verify(rotary(view, 3).highlightPrimary, "the release rotary lights while its slider is pressed")
            verify(!rotary(view, 2).highlightPrimary)
            mouseRelease(slider, slider.width * 3 / 4, y)
            verify(!rotary(view, 3).highlightPrimary)
        }

        function test_resetRestoresTheDefaults() {
            const defaults = [root.meter.attack, root.meter.release, root.meter.peakHold]
            root.meter.attack = 0.05
            root.meter.peakHold = 7
            const view = open()
            let reset = null
            for (let i = 0; i < view.topBarActions.length; ++i) {
                if (view.topBarActions[i].objectName === "resetAction")
                    reset = view.topBarActions[i]
            }
            verify(reset !== null)
            reset.trigger()
            compare([root.meter.attack, root.meter.release, root.meter.peakHold], defaults)
        }

        function test_analysersFollowTheViewWithAUsableChannel_data() {
            return [
                {tag: "mono input", channel: function() { return uiModel.session.channels.firstInputChannel() }},
                {tag: "stereo master", channel: function() { return uiModel.session.channels.masterChannel() }}
            ]
        }

        function test_analysersFollowTheViewWithAUsableChannel(data) {
            const channel = data.channel()
            verify(channel.preInsert !== null)
            uiModel.selectChannel(channel)
            const view = open()
            const source = channel.preInsert.sendSource
            compare(uiModel.spectrumAnalyzerLeft.source, source.leftSocket)
            compare(uiModel.spectrumAnalyzerRight.source, channel.isStereo ? source.rightSocket : source.leftSocket)
            verify(root.item(meterMenu, view, "spectrogram").visible)
            compare(root.item(meterMenu, view, "spectrumCaption").text,
                    channel.name + " Spectrum\n(Affected by ballistics changes)")
            root.stack.pop()
            tryVerify(function() { return uiModel.spectrumAnalyzerLeft.source === null })
            compare(uiModel.spectrumAnalyzerRight.source, null)
        }

        // One channel of every kind the session has, solo and control groups included.
        function test_everyChannelKindOpensCleanly() {
            const channels = uiModel.session.channels
            const seen = {}
            for (let i = 0; i < channels.count; ++i) {
                const channel = channels.at(i)
                const kind = channel.type + (channel.isStereo ? "s" : "m")
                if (seen[kind])
                    continue
                seen[kind] = true
                uiModel.selectChannel(channel)
                const view = open()
                compare(root.item(meterMenu, view, "spectrogram").visible, channel.preInsert !== null, kind)
                root.closeAll(meterMenu)
            }
            verify(Object.keys(seen).length > 3)
        }

        function test_aSnapshotLoadBindsTheAnalysersAgain() {
            const channel = uiModel.session.channels.masterChannel()
            uiModel.selectChannel(channel)
            open()
            uiModel.spectrumAnalyzerLeft.source = null
            uiModel.spectrumAnalyzerRight.source = null
            snapshotManager.snapshotLoaded(0)
            compare(uiModel.spectrumAnalyzerLeft.source, channel.preInsert.sendSource.leftSocket)
            compare(uiModel.spectrumAnalyzerRight.source, channel.preInsert.sendSource.rightSocket)
        }

        function test_noSelectionShowsNoSpectrum() {
            uiModel.selectChannel(null)
            const view = open()
            verify(!root.item(meterMenu, view, "spectrogram").visible)
            compare(root.item(meterMenu, view, "spectrumCaption").text, "")
            compare(uiModel.spectrumAnalyzerLeft.source, null)
        }

        function test_markupInTheChannelNameShowsLiterally() {
            const channel = uiModel.session.channels.firstInputChannel()
            const name = channel.name
            channel.name = "<b>Kick</b>"
            uiModel.selectChannel(channel)
            const caption = root.item(meterMenu, open(), "spectrumCaption")
            compare(caption.textFormat, Text.PlainText)
            verify(caption.text.indexOf("<b>Kick</b>") === 0)
            channel.name = name
        }
    }
}
