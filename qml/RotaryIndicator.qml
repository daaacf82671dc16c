import QtQuick 2.15
import Orvenna.Components 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0
import orvenna 1.0

// The on-screen face of one side rotary of the master section: a primary and an optional secondary
// value with hints, turned from the surface, the wheel or a drag of the mouse.
Item {
    id: root

    property alias rotaryIndex: binding.index
    property color color: colors.transparent
    property bool active: false
    property bool pressTogglesPrimaryAndSecondary: false
    property bool controllingSecondary: false
    readonly property bool touched: binding.touched || mouseArea.pressed || (mouseArea.hoverEnabled && mouseArea.containsMouse)
    readonly property bool pressed: binding.pressed || mouseArea.pressed

    property alias primaryUnit: primaryFormatter.unit
    property alias primaryPrefix: primaryLabel.prefixText
    property alias primaryValue: primaryFormatter.value
    property alias primaryText: primaryHint.text
    property alias showPrimaryZeroValue: primaryFormatter.showZeroValue
    property alias primaryValueSize: primaryLabel.valueTextSize
    property alias primaryValuePrecision: primaryFormatter.valuePrecision
    property alias primaryUnitSize: primaryLabel.unitTextSize
    property alias primaryPrefixTextSize: primaryLabel.prefixTextSize
    property alias primaryDbValueInfLimit: primaryFormatter.dbInfLimit
    property alias primarySuffixText: primaryLabel.suffixText
    property bool showPrimaryBackground: true

    property alias secondaryUnit: secondaryFormatter.unit
    property alias secondaryPrefix: secondaryLabel.prefixText
    property alias secondaryValue: secondaryFormatter.value
    property alias secondaryText: secondaryHint.text
    property alias showSecondaryZeroValue: secondaryFormatter.showZeroValue
    property alias secondaryValueSize: secondaryLabel.valueTextSize
    property alias secondaryValuePrecision: secondaryFormatter.valuePrecision
    property alias secondaryUnitSize: secondaryLabel.unitTextSize
    property alias secondaryPrefixTextSize: secondaryLabel.prefixTextSize
    property alias secondaryDbValueInfLimit: secondaryFormatter.dbInfLimit
    property alias secondarySuffixText: secondaryLabel.suffixText
    property bool showSecondaryBackground: true
    property bool secondaryEnabled: false
    property bool secondaryActive: controllingSecondary
    property color inactiveColor: "gray"
    property bool highlightPrimary: false
    property bool highlightSecondary: false
    property bool animateColor: true

    signal primaryControlChanged(int valueChange)
    signal secondaryControlChanged(int valueChange)
    signal rotaryPressed()
    signal rotaryReleased()

    readonly property bool _secondaryShown: secondaryEnabled && secondaryActive

    function _turn(steps) {
        if (controllingSecondary)
            secondaryControlChanged(steps)
        else
            primaryControlChanged(steps)
    }

    function _press() {
        if (pressTogglesPrimaryAndSecondary)
            controllingSecondary = !controllingSecondary
        rotaryPressed()
    }

    implicitWidth: metrics.stripWidth
    implicitHeight: metrics.controlSizeExtraExtraLarge
    opacity: active ? 1 : 0
    enabled: active

    RotaryBinding {
        id: binding
        connection: Surface.connection
        type: RotaryBinding.SideRotary
        sectionIndex: Surface.masterSectionIndex
        color: root.color
        active: root.active
        onRotaryRotated: root._turn(value)
        onPressedChanged: {
            if (pressed)
                root._press()
            else
                root.rotaryReleased()
        }
    }

    // A click presses the rotary; a press that moves beyond the drag distance turns it instead, one
    // step for each pixel up or down.
    MouseArea {
        id: mouseArea

        property point _pressPoint
        property int _lastY: 0
        property bool _dragging: false

        anchors.fill: parent
        hoverEnabled: !consoleStatus.isConsole
        onPressed: {
            _pressPoint = Qt.point(mouse.x, mouse.y)
            _lastY = Math.round(mouse.y)
            _dragging = false
        }
        onPositionChanged: {
            if (!pressed)
                return
            const distance = Qt.styleHints.startDragDistance
            if (!_dragging)
                _dragging = Math.abs(mouse.x - _pressPoint.x) > distance || Math.abs(mouse.y - _pressPoint.y) > distance
            if (!_dragging)
                return
            const y = Math.round(mouse.y)
            if (y !== _lastY)
                root._turn(_lastY - y)
            _lastY = y
        }
        onReleased: {
            if (_dragging)
                return
            root._press()
            root.rotaryReleased()
        }
    }

    MouseScrollControl {
        mouseTarget: mouseArea
        minStepSize: 1
        onValueChanged: root._turn(value)
    }

    Rectangle {
        id: primaryPart
        objectName: "primaryPart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: metrics.marginLarge
        anchors.bottom: root.secondaryEnabled ? secondaryPart.top : parent.bottom
        anchors.bottomMargin: root.secondaryEnabled ? metrics.marginExtraSmall : metrics.marginLarge
        color: !root.showPrimaryBackground ? "transparent"
               : root.highlightPrimary || (root.touched && !root._secondaryShown) ? colors.mediumGrey
               : colors.channelDarkBg

        Column {
            anchors.right: primaryStrip.left
            anchors.rightMargin: metrics.marginExtraLarge
            anchors.verticalCenter: parent.verticalCenter

            UnitLabel {
                id: primaryLabel
                anchors.right: parent.right
                color: colors.lightText
                valueTextSize: metrics.fontSizeLarge
                unitTextSize: metrics.fontSizeMedium
                valueText: primaryFormatter.valueString
                unitText: primaryFormatter.unitString
            }

            CommonText {
                id: primaryHint
                anchors.right: parent.right
                font.pixelSize: metrics.fontSizeSmall
            }
        }

        Rectangle {
            id: primaryStrip
            anchors.right: parent.right
            width: metrics.marginLarge
            height: parent.height
            color: root.color
            Behavior on color {
                enabled: root.animateColor
                ColorAnimation {
                    duration: metrics.fastTime
                }
            }
        }
    }

    Rectangle {
        id: secondaryPart
        objectName: "secondaryPart"
        visible: root.secondaryEnabled
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: metrics.marginLarge
        height: root.height * 0.36
        color: !root.showSecondaryBackground ? "transparent"
               : root.highlightSecondary || (root.touched && root.secondaryActive) ? colors.mediumGrey
               : colors.channelDarkBg

        Column {
            anchors.right: secondaryStrip.left
            anchors.rightMargin: metrics.marginExtraLarge
            anchors.verticalCenter: parent.verticalCenter

            UnitLabel {
                id: secondaryLabel
                anchors.right: parent.right
                color: "gray"
                valueTextSize: metrics.fontSizeSmall
                unitTextSize: metrics.fontSizeExtraSmall
                valueText: secondaryFormatter.valueString
                unitText: secondaryFormatter.unitString
            }

            CommonText {
                id: secondaryHint
                anchors.right: parent.right
                color: "gray"
                font.pixelSize: metrics.fontSizeSmall
            }
        }

        Rectangle {
            id: secondaryStrip
            anchors.right: parent.right
            width: metrics.marginLarge
            height: parent.height
            color: root.inactiveColor
            Behavior on color {
                enabled: root.animateColor
                ColorAnimation {
                    duration: metrics.fastTime
                }
            }
        }
    }

    UnitFormatter {
        id: primaryFormatter
        showZeroValue: true
    }

    UnitFormatter {
        id: secondaryFormatter
        showZeroValue: true
    }

    states: State {
        name: "secondaryFunction"
        when: root._secondaryShown
        PropertyChanges {
            target: primaryLabel
            valueTextSize: metrics.fontSizeSmall
            unitTextSize: metrics.fontSizeExtraSmall
            color: "gray"
        }
        PropertyChanges {
            target: primaryHint
            color: "gray"
        }
        PropertyChanges {
            target: primaryStrip
            color: root.inactiveColor
        }
        PropertyChanges {
            target: secondaryPart
            height: root.height * 0.5
        }
        PropertyChanges {
            target: secondaryLabel
            valueTextSize: metrics.fontSizeLarge
            unitTextSize: metrics.fontSizeMedium
            color: colors.lightText
        }
        PropertyChanges {
            target: secondaryHint
            color: colors.lightText
        }
        PropertyChanges {
            target: secondaryStrip
            color: root.color
        }
    }
}
