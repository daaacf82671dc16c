import QtQuick 2.15
import Tervane.Components 2.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import orvenna 1.0

// The meter ballistics, beside a live spectrum of the selected channel.
View {
    id: root

    readonly property var meter: uiModel.session.preferences.meter
    readonly property var channel: uiModel.currentSelection
    readonly property bool channelUsable: channel !== null && channel !== undefined && channel.preInsert !== null
    readonly property bool developerMode: consoleStatus.inDeveloperMode
    readonly property bool _rotariesActive: viewStatus === ViewStatus.Active && viewStack.currentItem === root

    function _bindAnalysers() {
        // Read the channel itself: a change of it may come before channelUsable follows.
        const source = channel && channel.preInsert ? channel.preInsert.sendSource : null
        uiModel.spectrumAnalyzerLeft.source = source ? source.leftSocket : null
        uiModel.spectrumAnalyzerRight.source = source ? (channel.isStereo ? source.rightSocket : source.leftSocket) : null
    }

    function _releaseAnalysers() {
        uiModel.spectrumAnalyzerLeft.source = null
        uiModel.spectrumAnalyzerRight.source = null
    }

    // A rotary step scales the value; the preferences clamp it.
    function _scale(preference, valueChange, factor) {
        if (preference === "updateInterval" && !developerMode)
            return
        meter[preference] = meter[preference] * (1 + factor * valueChange)
    }

    title: qsTr("Meter Preferences") + phrase.isTranslatable
    titleColor: colors.matrixMenu
    topBarActions: [
        Action {
            objectName: "resetAction"
            text: qsTr("Reset") + phrase.isTranslatable
            iconSource: "img/common/clear"
            onTriggered: root.meter.setDefaults()
        }
    ]

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
        else if (viewStatus === ViewStatus.Inactivating)
            _releaseAnalysers()
    }
    onChannelChanged: {
        if (viewStatus === ViewStatus.Active)
            _bindAnalysers()
    }
    Connections {
        target: snapshotManager
        enabled: root.viewStatus === ViewStatus.Active
        function onSnapshotLoaded() { root._bindAnalysers() }
    }

    Component.onDestruction: {
        if (uiModel.spectrumAnalyzerLeft.source !== null)
            _releaseAnalysers()
    }

    Column {
        id: sliders
        anchors.left: parent.left
        anchors.leftMargin: metrics.stripWidth
        anchors.top: parent.top
        anchors.topMargin: metrics.stripWidth / 2
        spacing: metrics.marginLarge

        MeterPreferenceSlider {
            meter: root.meter
            id: intervalSlider
            objectName: "intervalSlider"
            visible: root.developerMode
            enabled: root.developerMode
            title: qsTr("Update Interval (Not stored between restarts)") + phrase.isTranslatable
            preference: "updateInterval"
            sliderMinValue: MeterTimings.MinIntervalTime
            sliderMaxValue: MeterTimings.MaxIntervalTime
            highlight: rotaries.rotary1Touched
        }

        MeterPreferenceSlider {
            meter: root.meter
            id: attackSlider
            objectName: "attackSlider"
            title: qsTr("Meter Attack (per 20dB)") + phrase.isTranslatable
            preference: "attack"
            sliderMinValue: MeterTimings.MinAttackTime
            sliderMaxValue: MeterTimings.MaxAttackTime
            highlight: rotaries.rotary2Touched
        }

        MeterPreferenceSlider {
            meter: root.meter
            id: releaseSlider
            objectName: "releaseSlider"
            title: qsTr("Meter Release (per 20dB)") + phrase.isTranslatable
            preference: "release"
            sliderMinValue: MeterTimings.MinReleaseTime
            sliderMaxValue: MeterTimings.MaxReleaseTime
            highlight: rotaries.rotary3Touched
        }

        MeterPreferenceSlider {
            meter: root.meter
            id: peakHoldSlider
            objectName: "peakHoldSlider"
            title: qsTr("Peak Hold time") + phrase.isTranslatable
            preference: "peakHold"
            sliderMinValue: MeterTimings.MinPeakHoldTime
            sliderMaxValue: MeterTimings.MaxPeakHoldTime
            highlight: rotaries.rotary4Touched
        }
    }

    Item {
        anchors.left: sliders.right
        anchors.right: rotaries.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        CommonText {
            id: caption
            objectName: "spectrumCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: metrics.stripWidth / 2
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeMedium
            text: root.channelUsable ? root.channel.name + " " + qsTr("Spectrum") + "\n"
                                       + qsTr("(Affected by ballistics changes)") + phrase.isTranslatable
                                     : ""
        }

        Spectrogram {
            objectName: "spectrogram"
            visible: root.channelUsable
            leftSpectrogram: uiModel.spectrumAnalyzerLeft
            rightSpectrogram: uiModel.spectrumAnalyzerRight
            // The levels are drawn in the view's colour.
            midColor: colors.matrixMenu
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: caption.bottom
            anchors.topMargin: metrics.marginLarge
            anchors.bottom: parent.bottom
            anchors.bottomMargin: metrics.marginLarge
            width: 2 * metrics.controlSizeExtraLarge

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: metrics.marginSmall
                height: parent.height
                color: colors.controlBg
            }
        }
    }

    RotaryControlColumn {
        id: rotaries
        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTopRotary
        anchors.bottom: parent.bottom

        rotaryIndicator1: Component {
            RotaryIndicator {
                color: colors.matrixMenu
                primaryUnit: Unit.Time
                visible: root.developerMode
                active: root._rotariesActive && root.developerMode
                primaryText: qsTr("Interval") + phrase.isTranslatable
                primaryValue: root.meter.updateInterval
                highlightPrimary: intervalSlider.pressed
                onPrimaryControlChanged: valueChange => root._scale("updateInterval", valueChange, 0.025)
            }
        }
        rotaryIndicator2: Component {
            RotaryIndicator {
                color: colors.matrixMenu
                primaryUnit: Unit.Time
                active: root._rotariesActive
                primaryText: qsTr("Attack") + phrase.isTranslatable
                primaryValue: root.meter.attack
                highlightPrimary: attackSlider.pressed
                onPrimaryControlChanged: valueChange => root._scale("attack", valueChange, 0.025)
            }
        }
        rotaryIndicator3: Component {
            RotaryIndicator {
                color: colors.matrixMenu
                primaryUnit: Unit.Time
                active: root._rotariesActive
                primaryText: qsTr("Release") + phrase.isTranslatable
                primaryValue: root.meter.release
                highlightPrimary: releaseSlider.pressed
                onPrimaryControlChanged: valueChange => root._scale("release", valueChange, 0.025)
            }
        }
        rotaryIndicator4: Component {
            RotaryIndicator {
                color: colors.matrixMenu
                primaryUnit: Unit.Time
                active: root._rotariesActive
                primaryText: qsTr("Peak Hold") + phrase.isTranslatable
                primaryValue: root.meter.peakHold
                primaryValuePrecision: 0
                highlightPrimary: peakHoldSlider.pressed
                onPrimaryControlChanged: valueChange => root._scale("peakHold", valueChange, 0.05)
            }
        }
    }
}
