import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The selected input channel's automixer: membership, weight, share meter and warnings.
ChannelSubView {
    id: view

    readonly property var channelAutomixer: channel ? channel.channelAutomixer : null
    readonly property int mode: channelAutomixer ? channelAutomixer.automixerMode : ChannelAutoMixer.MixerOff
    readonly property bool memberOfA: mode === ChannelAutoMixer.MixerA
    readonly property bool memberOfB: mode === ChannelAutoMixer.MixerB
    readonly property bool automixerActive: channelAutomixer !== null && channelAutomixer.active
    readonly property bool rotariesActive: viewStatus === ViewStatus.Active && channelAutomixer !== null
    readonly property var warnings: {
        const found = []
        if (automixer.automixerDevice === AutomixerType.None)
            found.push(qsTr("Wrexa-AMM card not present") + phrase.isTranslatable)
        if (channel && channel.isStereo)
            found.push(qsTr("Channel is not mono") + phrase.isTranslatable)
        if (memberOfA && !automixer.mixerAEnabled)
            found.push(qsTr("Master A not enabled") + phrase.isTranslatable)
        if (memberOfB && !automixer.mixerBEnabled)
            found.push(qsTr("Master B not enabled") + phrase.isTranslatable)
        if (!memberOfA && !memberOfB)
            found.push(qsTr("No AMM membership") + phrase.isTranslatable)
        return found
    }

    // A membership button's colour for one mixer.
    function membershipColor(member, mixerEnabled, groupColor) {
        if (!member)
            return colors.mediumGrey
        return mixerEnabled && automixerActive ? groupColor : colors.lightGrey
    }

    // A click joins the mixer, or leaves it when already a member.
    function toggleMembership(mixerMode) {
        if (channelAutomixer)
            channelAutomixer.automixerMode = mode === mixerMode ? ChannelAutoMixer.MixerOff : mixerMode
    }

    function setWeight(weight) {
        if (channelAutomixer && isFinite(weight))
            channelAutomixer.automixerWeight = Math.round(weight)
    }

    function resetMixerWeights() {
        if (memberOfA) {
            automixer.resetMixerAWeights()
            weightsResetIndicator.subText = qsTr("AMM A weights reset") + phrase.isTranslatable
        } else if (memberOfB) {
            automixer.resetMixerBWeights()
            weightsResetIndicator.subText = qsTr("AMM B weights reset") + phrase.isTranslatable
        } else {
            return
        }
        weightsResetIndicator.show()
    }

    title: "AMM Settings"
    subtitle: channel ? channel.name : ""
    titleColor: colors.automixGroupA
    viewMode: ViewMode.FullScreen
    excludedChannelTypes: [Orvenna.StripTypeAux, Orvenna.StripTypeControlGroup, Orvenna.StripTypeGroup,
        Orvenna.StripTypeMaster, Orvenna.StripTypeMatrix, Orvenna.StripTypeSolo]

    topBarActions: [
        Action {
            objectName: "masterAction"
            text: qsTr("AMM Master") + phrase.isTranslatable
            iconSource: "img/mainmenu/automixer"
            onTriggered: window.openAutoMixerView()
        }
    ]

    Component {
        id: resetConfirmation
        ConfirmDialog {
            title: qsTr("Confirm Reset") + phrase.isTranslatable
            text: view.memberOfA ? qsTr("Reset weights for all channels in AMM A?") + phrase.isTranslatable
                                 : qsTr("Reset weights for all channels in AMM B?") + phrase.isTranslatable
            onOkClicked: view.resetMixerWeights()
        }
    }

    ChannelNavigationColumn {
        id: navigation

        objectName: "navigation"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        previousButtonText: qsTr("Setup") + phrase.isTranslatable
        showNext: false
        onPreviousButtonClicked: window.openChannelSetupView()

        PressButton {
            objectName: "resetWeightsButton"
            visible: view.memberOfA || view.memberOfB
            width: navigation.width
            height: navigation.width
            color: colors.darkButton
            onClicked: viewStack.openView(resetConfirmation, "ConfirmWeightClear", {}, false)

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: metrics.marginMedium
                width: metrics.controlSizeSmall
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/common/flatten"
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: metrics.marginSmall
                horizontalAlignment: Text.AlignHCenter
                text: view.memberOfA ? qsTr("Reset AMM\nA weights") + phrase.isTranslatable
                                     : qsTr("Reset AMM\nB weights") + phrase.isTranslatable
            }
        }
    }

    Column {
        anchors.left: navigation.right
        anchors.right: rotaries.left
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        spacing: metrics.marginLarge

        Row {
            objectName: "warnings"
            visible: view.warnings.length > 0
            spacing: metrics.marginMedium

            Image {
                width: metrics.controlSizeSmall
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "img/common/warning"
            }

            Column {
                Repeater {
                    model: view.warnings
                    CommonText {
                        color: colors.red
                        text: modelData
                    }
                }
            }
        }

        CommonText {
            text: qsTr("AMM Membership") + phrase.isTranslatable
        }

        Row {
            spacing: metrics.marginLarge

            MembershipButton {
                letter: "A"
                color: view.membershipColor(view.memberOfA, automixer.mixerAEnabled, colors.automixGroupA)
                mixerEnabled: automixer.mixerAEnabled
                onClicked: view.toggleMembership(ChannelAutoMixer.MixerA)
            }

            MembershipButton {
                letter: "B"
                color: view.membershipColor(view.memberOfB, automixer.mixerBEnabled, colors.automixGroupB)
                mixerEnabled: automixer.mixerBEnabled
                onClicked: view.toggleMembership(ChannelAutoMixer.MixerB)
            }
        }

        Row {
            objectName: "meters"
            visible: view.automixerActive
            spacing: metrics.marginLarge
            height: metrics.stripBlockHeightLarge * 2

            MeterBar {
                objectName: "sendMeter"
                title: qsTr("Send") + phrase.isTranslatable
                meter: view.channel && view.channel.output ? view.channel.output.meter.left : null
            }
            MeterBar {
                objectName: "receiveMeter"
                title: qsTr("Receive") + phrase.isTranslatable
                meter: view.channel && view.channel.output ? view.channel.output.meter.right : null
            }
            MeterBar {
                objectName: "shareMeter"
                title: qsTr("Share") + phrase.isTranslatable
                meter: view.channelAutomixer ? view.channelAutomixer.shareMeter : null
                scaleLabels: ["100%", "50%", "0%"]
            }
        }

        Slider {
            id: weightSlider

            readonly property real weight: view.channelAutomixer ? view.channelAutomixer.automixerWeight : 0

            objectName: "weightSlider"
            enabled: view.channelAutomixer !== null
            width: metrics.stripWidth * 7
            height: metrics.stripBlockHeightLarge
            title: qsTr("Weight") + phrase.isTranslatable
            sliderMinValue: -100
            sliderMaxValue: 20
            minValueText: "-100"
            maxValueText: "20"
            unit: Unit.Decibel
            dbValueInfLimit: -110
            valueLabel: Math.round(weight)
            valuePrecision: 0
            grooveFillColor: view.automixerActive && (view.memberOfA || view.memberOfB) ? colors.automixMenu
                                                                                        : colors.lightGrey
            highlight: rotaries.rotary4Touched
            onValueChanged: {
                if (pressed && Math.round(value) !== weight)
                    view.setWeight(value)
            }

            Binding {
                target: weightSlider
                property: "value"
                value: weightSlider.weight
                when: !weightSlider.pressed
                restoreMode: Binding.RestoreNone
            }
        }
    }

    component MembershipButton: Row {
        id: membership

        property string letter
        property alias color: button.color
        property bool mixerEnabled: false

        signal clicked()

        spacing: metrics.marginMedium

        PressButton {
            id: button

            objectName: "membershipButton" + membership.letter
            width: metrics.stripWidth
            height: metrics.stripBlockHeightLarge
            radius: metrics.radiusSmall
            onClicked: membership.clicked()

            CommonText {
                anchors.centerIn: parent
                font.pixelSize: metrics.fontSizeLarge
                font.bold: true
                text: membership.letter
            }
        }

        CommonText {
            objectName: "mixerNote" + membership.letter
            anchors.verticalCenter: parent.verticalCenter
            visible: !membership.mixerEnabled
            color: colors.lightGrey
            text: membership.letter === "A" ? qsTr("Master A not\nenabled") + phrase.isTranslatable
                                            : qsTr("Master B not\nenabled") + phrase.isTranslatable
        }
    }

    // A vertical bar of a meter value (0 .. 255) with its title below.
    component MeterBar: Item {
        id: meterBar

        property var meter: null
        property string title
        property var scaleLabels: []

        width: metrics.stripWidth
        height: parent.height

        Rectangle {
            id: track

            anchors.top: parent.top
            anchors.bottom: label.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.meterThicknessSmall * 2
            color: colors.channelDarkBg

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * (meterBar.meter ? Math.max(0, Math.min(255, meterBar.meter.value)) / 255 : 0)
                color: colors.automixGroupA
            }
        }

        Column {
            anchors.left: track.right
            anchors.leftMargin: metrics.marginSmall
            anchors.top: track.top
            anchors.bottom: track.bottom
            spacing: (height - meterBar.scaleLabels.length * metrics.fontSizeSmall) / Math.max(1, meterBar.scaleLabels.length - 1)

            Repeater {
                model: meterBar.scaleLabels
                CommonText {
                    font.pixelSize: metrics.fontSizeSmall
                    text: modelData
                }
            }
        }

        CommonText {
            id: label

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: meterBar.title
        }
    }

    RotaryControlColumn {
        id: rotaries

        objectName: "rotaries"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginTopRotary
        anchors.bottom: parent.bottom

        rotaryIndicator4: Component {
            RotaryIndicator {
                objectName: "weightRotary"
                active: view.rotariesActive
                color: colors.automixMenu
                primaryPrefix: qsTr("Weight") + phrase.isTranslatable
                primaryUnit: Unit.Decibel
                primaryValue: view.channelAutomixer ? view.channelAutomixer.automixerWeight : 0
                primaryDbValueInfLimit: -110
                primaryValuePrecision: 0
                primaryText: qsTr("Click to reset") + phrase.isTranslatable
                onPrimaryControlChanged: valueChange => {
                    if (view.channelAutomixer)
                        view.channelAutomixer.automixerWeight += valueChange
                }
                onRotaryPressed: {
                    if (view.channelAutomixer)
                        view.channelAutomixer.automixerWeight = 0
                }
            }
        }
    }

    Indicator {
        id: weightsResetIndicator

        objectName: "weightsResetIndicator"
        seenRight: window.seenRight
        text: qsTr("Weights reset") + phrase.isTranslatable
    }
}
