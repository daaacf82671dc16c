import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0
import Tervane.Components 2.0

// The input, output and dynamics blocks of the strips over the session's real channels.
Item {
    id: scene

    width: 400
    height: 400

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: measureComponent
        Text {}
    }

    TestCase {
        id: testCase
        name: "ChannelViewBlocks"
        when: windowShown

        // A channel a case renamed, and its name before.
        property var renamed: null

        function cleanup() {
            if (renamed)
                renamed.channel.name = renamed.name
            renamed = null
        }

        function input(number) { return uiModel.banks.bankAt(0).channelAt(number - 1) }

        function create(file, properties) {
            const component = Qt.createComponent("qrc:/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, properties || {})
            verify(item !== null)
            return item
        }

        function slotOf(stripType, matches) {
            for (let bank = 0; bank < uiModel.banks.count; ++bank) {
                const channels = uiModel.banks.bankAt(bank)
                for (let slot = 0; slot < channels.rowCount(); ++slot) {
                    const channel = channels.channelAt(slot)
                    if (channel && channel.type === stripType && (!matches || matches(channel)))
                        return channel
                }
            }
            return null
        }

        // A stereo meter leaves the name and the gain of an output block their narrowest room.
        function stereoGroup() {
            const group = slotOf(Orvenna.StripTypeGroup, function(channel) { return channel.isStereo })
            verify(group !== null, "the session has a stereo group")
            return group
        }

        function test_trimRowOfAnInputWithoutGain_data() {
            return [
                {tag: "0.05 dB is hidden", trim: 0.05, shown: false},
                {tag: "-0.1 dB shows", trim: -0.1, shown: true},
                {tag: "2 dB shows", trim: 2, shown: true}
            ]
        }

        function test_trimRowOfAnInputWithoutGain(data) {
            const channel = input(5)
            verify(!channel.inputSockets.hasGainProperty, "an unrouted input has no gain")
            const old = channel.input.trim
            channel.input.trim = data.trim
            const block = create("InputBlock.qml", {channelObject: channel, width: 120})
            compare(findChild(block, "trimRow").visible, data.shown)
            compare(findChild(block, "gainRow").visible, false)
            channel.input.trim = old
        }

        function test_theTrimSafeShowsTheTrimRow() {
            const block = create("InputBlock.qml", {channelObject: input(5), inputTrimSafeEnabled: true, width: 120})
            verify(findChild(block, "trimRow").visible)
        }

        function test_litIconsAndTheDelayRow() {
            const channel = input(6)
            const oldDelay = channel.input.delay
            const oldEnabled = channel.input.delayEnabled
            const oldPolarity = channel.input.polarity
            const block = create("InputBlock.qml", {channelObject: channel, width: 120})
            compare(block.litIconCount, 0)
            channel.input.polarity = Input.LeftAndRightReversed
            compare(block.litIconCount, 1)
            channel.input.delay = 0.01
            channel.input.delayEnabled = true
            verify(findChild(block, "delayRow").visible, "a delay shows while few icons are lit")
            channel.input.delayEnabled = false
            verify(!findChild(block, "delayRow").visible)
            channel.input.delay = oldDelay
            channel.input.delayEnabled = oldEnabled
            channel.input.polarity = oldPolarity
        }

        function test_pannerText_data() {
            return [
                {tag: "left", value: -37, text: "37%", alignment: Text.AlignLeft},
                {tag: "centre", value: 0, text: "Centre", alignment: Text.AlignHCenter},
                {tag: "right", value: 50, text: "50%", alignment: Text.AlignRight}
            ]
        }

        function test_pannerText(data) {
            const panner = create("Panner.qml", {width: 80, panValue: data.value, showValue: true})
            const loader = findChild(panner, "valueLoader")
            tryCompare(loader, "status", Loader.Ready, 2000)
            const label = loader.item
            compare(label.text, data.text)
            compare(label.horizontalAlignment, data.alignment)
        }

        function test_outputBlockShowsNamesLiterally() {
            const channel = input(7)
            const old = channel.name
            channel.name = "<img src=x>"
            const block = create("OutputBlock.qml", {channelObject: channel, width: 120})
            const nameText = findChild(block, "nameText")
            compare(nameText.text, "<img src=x>")
            compare(nameText.textFormat, Text.PlainText)
            channel.name = old
        }

        function widthOf(text, font) {
            return createTemporaryObject(measureComponent, scene, {font: font, text: text}).implicitWidth
        }

        // A name too wide for one line breaks between its words where it has them and anywhere in a
        // word otherwise; only a name that fills every line is elided, at the end of the last.
        function test_outputBlockNamesWrap_data() {
            return [
                {tag: "words of a group", name: "Group 10", lines: 2, lineLimit: 2, wholeWords: true, elided: false},
                {tag: "words of another group", name: "Group 14", lines: 2, lineLimit: 2, wholeWords: true, elided: false},
                {tag: "one word over two lines", name: "Kick_Inside", lines: 2, lineLimit: 2, wholeWords: false, elided: false},
                {tag: "longest name fills both lines", name: "Long_name_Long_nam", lines: 2, lineLimit: 2, wholeWords: false, elided: true},
                {tag: "one line allowed", name: "Group 10", lines: 1, lineLimit: 1, wholeWords: false, elided: true}
            ]
        }

        function test_outputBlockNamesWrap(data) {
            const channel = stereoGroup()
            renamed = {channel: channel, name: channel.name}
            channel.name = data.name
            // As wide as a strip.
            const block = create("OutputBlock.qml", {channelObject: channel, width: 112, nameMaxLineCount: data.lineLimit})
            const nameText = findChild(block, "nameText")
            verify(widthOf(data.name, nameText.font) > nameText.width, "the name needs more than one line at this width")
            compare(nameText.lineCount, data.lines)
            compare(nameText.truncated, data.elided)
            if (data.elided) {
                verify(widthOf(data.name, nameText.font) > data.lines * nameText.width,
                       "only a name longer than its lines is elided")
                verify(nameText.contentWidth > nameText.width * 0.75, "the lines are filled before the name is elided")
            }
            if (data.wholeWords) {
                const widestWord = Math.max.apply(null, data.name.split(" ").map(function(word) {
                    return widthOf(word, nameText.font)
                }))
                verify(nameText.contentWidth <= widestWord + 0.5,
                       "each line holds whole words: the widest line is " + nameText.contentWidth
                       + " px, the widest word " + widestWord + " px")
            }
        }

        // The total gain at its widest keeps within its room, clear of a stereo meter.
        function test_outputBlockGainStaysClearOfTheMeter_data() {
            return [{tag: "-150.0 dB", gain: -150, text: "-150.0 dB"},
                    {tag: "-10.0 dB", gain: -10, text: "-10.0 dB"},
                    {tag: "safe", gain: -150, text: "-150.0 dB", faderSafe: true}]
        }

        function test_outputBlockGainStaysClearOfTheMeter(data) {
            const channel = stereoGroup()
            const old = channel.faderGain
            channel.faderGain = data.gain
            const block = create("OutputBlock.qml", {channelObject: channel, width: 112,
                                                     faderSafeEnabled: !!data.faderSafe})
            const gain = findChild(block, "gainText")
            const meter = findChild(block, "outputMeter")
            compare(gain.text, data.text)
            verify(!gain.truncated)
            const inkRight = gain.mapToItem(block, gain.leftPadding + gain.contentWidth, 0).x
            verify(inkRight <= gain.x + gain.width + 0.5, data.text + " ends at " + inkRight + ", within its width")
            verify(inkRight < meter.x, data.text + " ends at " + inkRight + ", left of the meter at " + meter.x)
            channel.faderGain = old
        }

        function test_dynamics1Header_data() {
            return [
                {tag: "single band", mode: MultiDynamics.SingleBandCompressor, value: "4.0:1"},
                {tag: "three bands", mode: MultiDynamics.MultiBandCompressor, value: ""},
                {tag: "de-esser", mode: MultiDynamics.DeEsser, value: ""}
            ]
        }

        function test_dynamics1Header(data) {
            const dynamics = input(3).multiDynamics
            const oldMode = dynamics.mode
            const oldRatio = dynamics.singleBandProcessor.ratio
            dynamics.mode = data.mode
            if (dynamics.mode !== data.mode) {
                dynamics.mode = oldMode
                skip("the core's multiband section does not take this mode")
            }
            dynamics.singleBandProcessor.ratio = 4
            const block = create("Dynamics1Block.qml", {dynamicsObject: dynamics, width: 120})
            compare(findChild(block, "headerText").text, dynamics.modeName)
            compare(findChild(block, "headerValueText").text, data.value)
            dynamics.singleBandProcessor.ratio = oldRatio
            dynamics.mode = oldMode
        }

        // The de-esser is shown and edited through the processor its rotaries move.
        function test_deEsserBlockFollowsTheDeEsserProcessor() {
            const dynamics = input(3).multiDynamics
            const oldMode = dynamics.mode
            dynamics.mode = MultiDynamics.DeEsser
            if (dynamics.mode !== MultiDynamics.DeEsser) {
                dynamics.mode = oldMode
                skip("the core's multiband section does not take the DeEsser mode")
            }
            dynamics.deEsserProcessor.threshold = -30
            dynamics.singleBandProcessor.threshold = -50
            const block = create("Dynamics1Block.qml", {dynamicsObject: dynamics, width: 120})
            const marker = findChild(block, "thresholdMarker")
            compare(marker.x, marker.parent.markerX(-30, 3))
            mouseWheel(block, block.width / 2, block.height / 2, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(dynamics.deEsserProcessor.threshold, -29)
            compare(dynamics.singleBandProcessor.threshold, -50)
            dynamics.mode = oldMode
        }

        function test_ctrlWheelOnThreeBandsMovesEveryBand() {
            const dynamics = input(3).multiDynamics
            const oldMode = dynamics.mode
            dynamics.mode = MultiDynamics.MultiBandCompressor
            const bands = dynamics.multiBandProcessors
            bands.forEach(function(band) { band.threshold = -20 })
            const block = create("Dynamics1Block.qml", {dynamicsObject: dynamics, width: 120})
            mouseWheel(block, block.width / 2, block.height / 2, 0, -120, Qt.NoButton, Qt.ControlModifier)
            bands.forEach(function(band) { compare(band.threshold, -21) })
            mouseWheel(block, block.width / 2, block.height / 2, 0, -120)
            bands.forEach(function(band) { compare(band.threshold, -21, "without Ctrl nothing moves") })
            dynamics.mode = oldMode
        }

        function test_dynamics2CompressorRatio() {
            const keyed = input(3).keyedDynamics
            const oldMode = keyed.mode
            const oldRatio = keyed.processor.ratio
            keyed.mode = KeyedDynamics.KeyedCompressor
            keyed.processor.ratio = 2
            const block = create("Dynamics2Block.qml", {dynamicsObject: keyed, width: 120})
            compare(findChild(block, "headerValueText").text, "2.0:1")
            keyed.mode = KeyedDynamics.Gate
            compare(findChild(block, "headerValueText").text, "")
            keyed.processor.ratio = oldRatio
            keyed.mode = oldMode
        }

        function test_gateSquares_data() {
            return [
                {tag: "closed", state: 100, lit: [true, false, false]},
                {tag: "at the floor", state: 135, lit: [true, true, false]},
                {tag: "in between", state: 200, lit: [false, true, false]},
                {tag: "open", state: 255, lit: [false, true, true]}
            ]
        }

        function test_gateSquares(data) {
            const meters = create("GateBlockMeters.qml", {width: 120, gateState: data.state})
            const colours = [meters.closedColor, meters.transitionColor, meters.openColor]
            for (let i = 0; i < 3; ++i) {
                const square = findChild(meters, "gateSquare" + i)
                compare(Qt.colorEqual(square.color, data.lit[i] ? colours[i] : colors.meterBackground), true,
                        "square " + i)
            }
        }

        function test_thresholdMarkerIsLinearInDb_data() {
            return [
                {tag: "-60 dB at the left edge", threshold: -60, x: -3},
                {tag: "-30 dB in the middle", threshold: -30, x: 57},
                {tag: "0 dB at the right edge", threshold: 0, x: 117}
            ]
        }

        function test_thresholdMarkerIsLinearInDb(data) {
            const meter = create("CompressorMeter.qml", {width: 120, height: 6, threshold: data.threshold})
            compare(findChild(meter, "thresholdMarker").x, data.x)
        }

        function test_aBandMarkerAtTheFloorIsHidden() {
            const meters = create("MultibandCompressorBlockMeters.qml", {width: 120,
                                  multibandThresholds: [-60, -30, -59.9]})
            verify(!findChild(meters, "bandMarker0").visible)
            verify(findChild(meters, "bandMarker1").visible)
            verify(findChild(meters, "bandMarker2").visible)
        }

        function test_smallOutputBlock_data() {
            return [
                {tag: "soloed", mute: true, solo: true, bar: true, colour: "#00ff00"},
                {tag: "muted", mute: true, solo: false, bar: true, colour: "#ff0000"},
                {tag: "neither", mute: false, solo: false, bar: false}
            ]
        }

        function test_smallOutputBlock(data) {
            const block = create("SmallOutputBlock.qml", {width: 100, height: 60, name: "<b>Vox</b>",
                                 meterObject: input(1).output.meter, muteEnabled: data.mute, soloEnabled: data.solo})
            const bar = findChild(block, "muteSoloBar")
            compare(bar.visible, data.bar)
            if (data.bar)
                verify(Qt.colorEqual(bar.color, data.colour))
            compare(findChild(block, "nameText").text, "<b>Vox</b>")
        }

        function test_controlStripFollowsAndDrivesTheChannel() {
            const channel = input(4)
            const oldGain = channel.faderGain
            const oldBalance = channel.output.pan.balance
            channel.faderGain = -10
            channel.output.pan.balance = 0
            const strip = create("ControlStrip.qml", {channel: channel, width: metrics.stripWidth, height: 700})
            compare(findChild(strip, "fader").value, 260)
            const mute = findChild(strip, "muteButton")
            const wasMuted = channel.muteEnabled
            mouseClick(mute)
            compare(channel.muteEnabled, !wasMuted)
            mouseClick(mute)
            const rotary = findChild(strip, "panRotary")
            mouseWheel(rotary, rotary.width / 2, rotary.height / 2, 0, 120)
            verify(channel.output.pan.balance !== 0, "turning the rotary pans")
            channel.output.pan.balance = 0
            mouseClick(rotary)
            compare(channel.output.pan.balance, 100, "a press without a turn toggles the pan")
            channel.output.pan.balance = oldBalance
            channel.faderGain = oldGain
        }

        function test_aSubViewFollowsTheSelection_data() {
            return [
                {tag: "an allowed channel is taken", status: ViewStatus.Active, pick: "input", closes: false,
                 follows: true},
                {tag: "an excluded kind closes it", status: ViewStatus.Active, pick: "group", closes: true},
                {tag: "no selection closes it while shown", status: ViewStatus.Active, pick: "none", closes: true},
                {tag: "no selection leaves a hidden one", status: ViewStatus.Hidden, pick: "none", closes: false,
                 follows: false},
                {tag: "a cached one stays open on an excluded kind", status: ViewStatus.Cached, pick: "group",
                 closes: false, follows: false}
            ]
        }

        function test_aSubViewFollowsTheSelection(data) {
            const group = slotOf(Orvenna.StripTypeControlGroup)
            uiModel.selectChannel(input(2))
            const view = create("ChannelSubView.qml", {excludedChannelTypes: [Orvenna.StripTypeControlGroup]})
            view.viewStatus = ViewStatus.Activating
            compare(view.channel, input(2), "it takes the selection when it activates")
            view.viewStatus = data.status
            const closes = createTemporaryObject(spyComponent, testCase, {target: view, signalName: "closeView"})
            const picked = data.pick === "input" ? input(3) : data.pick === "group" ? group : null
            uiModel.selectChannel(picked)
            compare(closes.count, data.closes ? 1 : 0)
            if (!data.closes)
                compare(view.channel, data.follows ? picked : input(2))
            uiModel.selectChannel(null)
        }

        function test_navigationColumnButtons() {
            const column = create("ChannelNavigationColumn.qml", {width: 80, height: 300,
                                  previousButtonText: "Aux 1", nextButtonText: "Aux 3"})
            const previous = createTemporaryObject(spyComponent, testCase,
                                                   {target: column, signalName: "previousButtonClicked"})
            const next = createTemporaryObject(spyComponent, testCase, {target: column, signalName: "nextButtonClicked"})
            mouseClick(findChild(column, "previousButton"))
            mouseClick(findChild(column, "nextButton"))
            compare(previous.count, 1)
            compare(next.count, 1)
            column.showNext = false
            verify(!findChild(column, "nextButton").visible)
        }

        function stereoInput() {
            for (let slot = 0; slot < 10; ++slot) {
                const channel = input(slot + 1)
                if (channel.isStereo)
                    return channel
            }
            const channel = input(9)
            channel.isStereo = true
            return channel
        }

        function routeLines(block) {
            const lines = []
            for (let i = 0; i < 4; ++i) {
                const line = findChild(block, "routeLine" + i)
                lines.push(line.visible ? line.text : null)
            }
            return lines
        }

        function test_aSendWithoutRoutes_data() {
            return [
                {tag: "no channel", kind: "none", lines: ["", null, null, null]},
                {tag: "mono", kind: "mono", lines: ["Not Set", null, null, null]},
                {tag: "stereo: no prefix, no right line", kind: "stereo", lines: ["Not Set", null, null, null]}
            ]
        }

        function test_aSendWithoutRoutes(data) {
            const channel = data.kind === "none" ? null : data.kind === "mono" ? input(2) : stereoInput()
            if (channel)
                verify(channel.isStereo === (data.kind === "stereo"))
            const source = channel ? channel.postInsert.sendSource : null
            const block = create("SendBlock.qml", {channel: channel, width: 200, height: 60,
                                 leftSocket: source ? source.leftSocket : null,
                                 rightSocket: source ? source.rightSocket : null})
            compare(block.totalSenders, 0)
            compare(routeLines(block), data.lines)
        }

        function test_aReturnWithoutRoutes() {
            const channel = stereoInput()
            const receiver = channel.postInsert.returnReceiver
            const block = create("ReturnBlock.qml", {channel: channel, width: 200, height: 60,
                                 leftSocket: receiver.leftSocket, rightSocket: receiver.rightSocket})
            verify(!block.isRouted)
            compare(routeLines(block), ["Not Set", null, null, null])
        }

        function test_trimIndicators_data() {
            return [
                {tag: "send 0.05 hides", file: "SendBlock.qml", trim: 0.05, shown: false},
                {tag: "send 0.2 shows", file: "SendBlock.qml", trim: 0.2, shown: true},
                {tag: "return 0.05 shows", file: "ReturnBlock.qml", trim: 0.05, shown: true},
                {tag: "return 0 hides", file: "ReturnBlock.qml", trim: 0, shown: false}
            ]
        }

        function test_trimIndicators(data) {
            const block = create(data.file, {width: 200, height: 60, trim: data.trim})
            compare(findChild(block, "trimIndicator").visible, data.shown)
        }

        function test_aSafeSendHasABorder() {
            const block = create("SendBlock.qml", {width: 200, height: 60, safe: true})
            compare(block.border.width, metrics.marginExtraSmall)
        }

        function test_delayBlockShowsTimeDistanceAndShare() {
            const block = create("DelayBlock.qml", {width: 200, height: 60, delay: 0.1})
            const distance = findChild(block, "distanceLine")
            compare(findChild(distance, "valueText").text, "34.0")
            verify(findChild(distance, "unitText").text.length > 0, "the distance has its unit")
            const share = findChild(block, "delayProportion")
            fuzzyCompare(share.value / share.maxValue, 0.1 / 0.682, 0.0001)
            verify(findChild(findChild(block, "timeLine"), "valueText").text.length > 0)
        }

        // Bad input: every block with each channel kind and with none builds without a warning.
        function test_blocksTakeEveryChannelKind_data() {
            const kinds = [Orvenna.StripTypeInput, Orvenna.StripTypeAux, Orvenna.StripTypeGroup,
                           Orvenna.StripTypeMaster, Orvenna.StripTypeMatrix, Orvenna.StripTypeControlGroup]
            const rows = [{tag: "no channel", channel: null}]
            kinds.forEach(function(kind) {
                const channel = slotOf(kind)
                if (channel)
                    rows.push({tag: "strip type " + kind, channel: channel})
            })
            rows.push({tag: "solo", channel: uiModel.session.channels.soloChannel1()})
            return rows
        }

        function test_blocksTakeEveryChannelKind(data) {
            const channel = data.channel
            create("InputBlock.qml", {channelObject: channel, width: 120})
            create("OutputBlock.qml", {channelObject: channel, width: 120})
            create("Dynamics1Block.qml", {dynamicsObject: channel ? channel.multiDynamics : null, width: 120})
            create("Dynamics2Block.qml", {dynamicsObject: channel ? channel.keyedDynamics : null, width: 120})
            create("ControlStrip.qml", {channel: channel, width: 120, height: 700})
            create("SmallOutputBlock.qml", {name: channel ? channel.name : "", width: 120, height: 60,
                                            meterObject: channel && channel.output ? channel.output.meter : null})
            create("EQBlock.qml", {eqObject: channel ? channel.eq : null, width: 120})
            create("AutoMixerBlock.qml", {channel: channel, width: 120})
            create("InsertColumn.qml", {channel: channel, insertType: InsertType.PostInsert,
                                        insertObject: channel ? channel.postInsert : null})
            wait(0)
        }
    }
}
