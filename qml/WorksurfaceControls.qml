import QtQuick 2.15
import QtQuick.Window 2.15
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The simulated control surface: the far end of every software section link, drawn as controls.
Window {
    id: root

    property int selectedSection: 0
    readonly property real buttonSize: metrics.controlSizeLarge
    // How far a fader cap reaches past the fader's ends at its top and bottom positions.
    readonly property real capOverhang: Math.max(0, (faderCap.implicitHeight - metrics.stripBlockHeightSmall) / 2)
    readonly property SectionControl selectedSectionControl:
        selectedSection < sectionControls.count ? sectionControls.objectAt(selectedSection) : null

    // A rotary reports whole drags in pixels, a turn frame carries a signed byte.
    function rotate(control, amount) {
        while (amount !== 0) {
            const step = Math.max(-127, Math.min(127, amount))
            control.rotate(step)
            amount -= step
        }
    }

    // Shows the window beside the other one where that window's screen has room for it: right of
    // it, left, below or above. Where there is no room, it shows where it last was.
    function showBeside(other) {
        const screen = other.screen
        const left = screen.virtualX
        const top = screen.virtualY
        const right = left + screen.width
        const bottom = top + screen.height
        const alignedX = Math.max(left, Math.min(other.x, right - width))
        const alignedY = Math.max(top, Math.min(other.y, bottom - height))
        const places = [Qt.point(other.x + other.width, alignedY), Qt.point(other.x - width, alignedY),
                        Qt.point(alignedX, other.y + other.height), Qt.point(alignedX, other.y - height)]
        for (const place of places) {
            if (place.x >= left && place.x + width <= right && place.y >= top && place.y + height <= bottom) {
                x = place.x
                y = place.y
                break
            }
        }
        visible = true
    }

    title: qsTr("Worksurface controls") + phrase.isTranslatable
    flags: Qt.Tool
    visible: false
    height: 400
    width: settings.screenWidth + 9 * metrics.controlSizeLarge
    color: colors.background

    // The cap the faders draw, for its size only.
    Image {
        id: faderCap
        visible: false
        source: "img/FaderCapWhite.png"
    }

    Connections {
        target: Surface
        function onSectionCountChanged() {
            if (root.selectedSection >= Surface.sectionCount)
                root.selectedSection = 0
        }
    }

    // One simulated section behind each link; it answers pings and ends calibrations.
    Instantiator {
        id: sectionControls
        model: Surface.sectionCount
        delegate: SectionControl {
            connection: Surface.connection
            sectionIndex: index
        }
    }

    Row {
        height: parent.height
        spacing: metrics.marginLarge

        Row {
            objectName: "strips"
            height: parent.height

            Repeater {
                model: Surface.sectionStripCount

                delegate: Rectangle {
                    id: strip

                    readonly property int stripIndex: index

                    objectName: "strip" + stripIndex
                    width: metrics.stripWidth
                    height: parent.height
                    color: "black"

                    RotaryControl {
                        id: stripRotaryControl
                        connection: Surface.connection
                        type: RotaryBinding.UnderScreen
                        sectionIndex: root.selectedSection
                        index: strip.stripIndex
                        touched: stripRotary.rotaryTouched
                        pressed: stripRotary.pressed
                    }

                    ButtonControl {
                        id: soloControl
                        connection: Surface.connection
                        type: ButtonBinding.Solo
                        sectionIndex: root.selectedSection
                        index: strip.stripIndex
                        pressed: soloButton.pressed
                    }

                    ButtonControl {
                        id: muteControl
                        connection: Surface.connection
                        type: ButtonBinding.Mute
                        sectionIndex: root.selectedSection
                        index: strip.stripIndex
                        pressed: muteButton.pressed
                    }

                    FaderControl {
                        id: faderControl
                        connection: Surface.connection
                        type: FaderBinding.Fader
                        sectionIndex: root.selectedSection
                        index: strip.stripIndex
                        touched: fader.faderTouched
                    }

                    Column {
                        id: stripButtons
                        anchors.top: parent.top
                        anchors.topMargin: metrics.marginLarge
                        anchors.horizontalCenter: parent.horizontalCenter

                        Rotary {
                            id: stripRotary
                            objectName: "rotary"
                            width: root.buttonSize
                            height: root.buttonSize
                            color: stripRotaryControl.color
                            onRotaryTurned: root.rotate(stripRotaryControl, amount)
                        }

                        ColorButton {
                            id: soloButton
                            objectName: "soloButton"
                            width: root.buttonSize
                            height: root.buttonSize
                            iconSource: "img/common/headphones"
                            iconScale: 0.6
                            color: soloControl.brightness > 0 ? colors.darkGreen : "transparent"
                        }

                        ColorButton {
                            id: muteButton
                            objectName: "muteButton"
                            width: root.buttonSize
                            height: root.buttonSize
                            iconSource: "img/common/mute"
                            color: muteControl.brightness > 0 ? colors.darkRed : "transparent"
                        }
                    }

                    SimpleFader {
                        id: fader
                        objectName: "fader"
                        anchors.top: stripButtons.bottom
                        anchors.topMargin: root.capOverhang
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: root.capOverhang
                        value: faderControl.value
                        onFaderMoved: faderControl.value = faderValue
                    }
                }
            }
        }

        Column {
            objectName: "sectionSelector"
            width: root.buttonSize
            spacing: metrics.marginSmall

            Repeater {
                model: Surface.sectionCount

                delegate: MouseArea {
                    objectName: "sectionButton" + index
                    width: root.buttonSize
                    height: root.buttonSize
                    onPressed: root.selectedSection = index

                    Rectangle {
                        anchors.fill: parent
                        color: root.selectedSection === index ? colors.green : colors.darkGrey
                    }

                    CommonText {
                        anchors.centerIn: parent
                        text: index + 1
                    }
                }
            }

            ColorButton {
                objectName: "endCalibrationButton"
                width: root.buttonSize
                height: root.buttonSize
                visible: root.selectedSectionControl !== null && root.selectedSectionControl.calibrating
                text: qsTr("End Calibration") + phrase.isTranslatable
                iconSource: "img/common/checkmark"
                color: colors.darkGreen
                onClicked: root.selectedSectionControl.stopCalibration()
            }
        }

        Column {
            objectName: "sideRotaries"
            width: root.buttonSize

            Repeater {
                model: 6

                delegate: Rotary {
                    id: sideRotary

                    readonly property int rotaryIndex: index

                    objectName: "sideRotary" + rotaryIndex
                    width: root.buttonSize
                    height: root.buttonSize
                    color: sideRotaryControl.color
                    onRotaryTurned: root.rotate(sideRotaryControl, amount)

                    RotaryControl {
                        id: sideRotaryControl
                        connection: Surface.connection
                        type: RotaryBinding.SideRotary
                        sectionIndex: Surface.masterSectionIndex
                        index: sideRotary.rotaryIndex
                        touched: sideRotary.rotaryTouched
                        pressed: sideRotary.pressed
                    }
                }
            }
        }

        Column {
            objectName: "masterControls"
            width: root.buttonSize * 2
            spacing: metrics.marginSmall

            PotControl {
                id: potControl
                objectName: "potControl"
                connection: Surface.connection
                type: PotBinding.Headphone
                sectionIndex: Surface.masterSectionIndex
                index: 0
                position: pot.potPosition
            }

            Pot {
                id: pot
                objectName: "pot"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.buttonSize
                height: root.buttonSize
                color: potControl.color
            }

            Grid {
                columns: 2

                Repeater {
                    model: [
                        { type: ButtonBinding.PreviousSnapshot, icon: "img/common/nav-arrow", turn: 270,
                          litColor: colors.darkRed },
                        { type: ButtonBinding.NextSnapsthot, icon: "img/common/nav-arrow", turn: 90,
                          litColor: colors.darkRed },
                        { type: ButtonBinding.Spillset, icon: "img/indicators/layers", turn: 0,
                          litColor: colors.brightIcon },
                        { type: ButtonBinding.Overview, icon: "img/common/overview", turn: 0,
                          litColor: colors.brightIcon },
                        { type: ButtonBinding.LayerUp, icon: "img/common/nav-arrow", turn: 0,
                          litColor: colors.brightIcon },
                        { type: ButtonBinding.LayerDown, icon: "img/common/nav-arrow", turn: 180,
                          litColor: colors.brightIcon }
                    ]

                    delegate: ColorButton {
                        id: masterButton
                        objectName: "masterButton" + modelData.type
                        width: root.buttonSize
                        height: root.buttonSize
                        iconSource: modelData.icon
                        iconRotation: modelData.turn
                        color: masterButtonControl.brightness > 0 ? modelData.litColor : colors.dimIcon

                        ButtonControl {
                            id: masterButtonControl
                            connection: Surface.connection
                            type: modelData.type
                            sectionIndex: Surface.masterSectionIndex
                            index: 0
                            pressed: masterButton.pressed
                        }
                    }
                }
            }
        }

        SurfaceMasterMeter {
            objectName: "masterMeter"
            anchors.verticalCenter: parent.verticalCenter
            leftValue: leftMeterControl.value
            leftPeak: leftMeterControl.peak
            rightValue: rightMeterControl.value
            rightPeak: rightMeterControl.peak

            MeterControl {
                id: leftMeterControl
                connection: Surface.connection
                meterType: MeterBinding.MasterLeft
                sectionIndex: Surface.masterSectionIndex
                index: 0
            }

            MeterControl {
                id: rightMeterControl
                connection: Surface.connection
                meterType: MeterBinding.MasterRight
                sectionIndex: Surface.masterSectionIndex
                index: 0
            }
        }

        Column {
            objectName: "masterFaderColumn"
            width: root.buttonSize
            spacing: metrics.marginSmall

            ButtonControl {
                id: masterMuteControl
                connection: Surface.connection
                type: ButtonBinding.MasterMute
                sectionIndex: Surface.masterSectionIndex
                pressed: masterMuteButton.pressed
            }

            FaderControl {
                id: masterFaderControl
                connection: Surface.connection
                type: FaderBinding.MasterFader
                sectionIndex: Surface.masterSectionIndex
                touched: masterFader.faderTouched
            }

            ColorButton {
                id: masterMuteButton
                objectName: "masterMuteButton"
                width: root.buttonSize
                height: root.buttonSize
                iconSource: "img/common/mute"
                color: masterMuteControl.brightness > 0 ? colors.darkRed : "transparent"
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: metrics.controlSizeMedium
                height: metrics.controlSizeExtraExtraLarge * 2 + 2 * root.capOverhang

                SimpleFader {
                    id: masterFader
                    objectName: "masterFader"
                    y: root.capOverhang
                    height: metrics.controlSizeExtraExtraLarge * 2
                    backgroundColor: colors.black
                    value: masterFaderControl.value
                    onFaderMoved: masterFaderControl.value = faderValue
                }
            }
        }
    }
}
