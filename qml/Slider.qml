import QtQuick 2.15
import QtQml 2.15
import Tervane.Components 2.0
import orvenna 1.0

// A linear slider with a groove filled up to the handle, end labels, a title and a replaceable handle.
// The handle runs from the groove's start to its end less its own size; both directions of the
// mapping use the value's offset from sliderMinValue, so they are inverse for any range.
Item {
    id: root

    default property alias defaultData: content.data
    property alias handleComponent: handle.sourceComponent
    property alias grooveFillColor: grooveFill.color
    property alias grooveBackgroundColor: groove.color
    property alias backgroundColor: background.color
    property alias minValueText: minLabel.text
    property alias maxValueText: maxLabel.text
    property alias title: titleLabel.text
    property alias pressed: dragArea.pressed

    property real value: 0
    property real sliderMinValue: 0
    property real sliderMaxValue: 0
    property real valueLabel: value
    property int valuePrecision: -1
    property int unit: Unit.None
    property int labelPosition: Orvenna.Up
    property int labelCenterOffset: 0
    property real dbValueInfLimit: -90
    property int handleSize: metrics.controlSizeMedium
    property int valueTextSize: metrics.fontSizeLarge
    property int unitTextSize: metrics.fontSizeMedium
    property int grooveEndMarginLow: metrics.controlSizeMedium
    property int grooveEndMarginHigh: metrics.controlSizeMedium
    property int grooveCenterOffset: 0
    property int orientation: Qt.Horizontal
    property bool highlight: false

    readonly property real _heightRatio: groove.height / (sliderMaxValue - sliderMinValue)
    readonly property real _widthRatio: groove.width / (sliderMaxValue - sliderMinValue)
    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property real _travel: _horizontal ? groove.width - handle.width : groove.height - handle.height
    // The value's share of its range, 0 at sliderMinValue.
    readonly property real _proportion: sliderMaxValue === sliderMinValue
                                        ? 0 : (value - sliderMinValue) / (sliderMaxValue - sliderMinValue)

    signal released()

    // The handle's share of its travel at an offset from the groove's low end.
    function _proportionAt(offset) {
        return _travel > 0 ? offset / _travel : 0
    }

    function _valueAt(proportion) {
        return sliderMinValue + proportion * (sliderMaxValue - sliderMinValue)
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: root.pressed || root.highlight ? colors.mediumGrey : colors.channelDarkBg
    }

    Item {
        id: content
        anchors.fill: parent
    }

    Rectangle {
        id: groove
        objectName: "groove"
        color: colors.controlBg
        anchors.left: root._horizontal ? parent.left : undefined
        anchors.right: root._horizontal ? parent.right : undefined
        anchors.leftMargin: root.grooveEndMarginLow
        anchors.rightMargin: root.grooveEndMarginHigh
        anchors.verticalCenter: root._horizontal ? parent.verticalCenter : undefined
        anchors.verticalCenterOffset: root.grooveCenterOffset
        anchors.top: root._horizontal ? undefined : parent.top
        anchors.bottom: root._horizontal ? undefined : parent.bottom
        anchors.topMargin: root.grooveEndMarginHigh
        anchors.bottomMargin: root.grooveEndMarginLow
        anchors.horizontalCenter: root._horizontal ? undefined : parent.horizontalCenter
        anchors.horizontalCenterOffset: root.grooveCenterOffset
        width: metrics.sliderSizeSmall
        height: metrics.sliderSizeSmall
    }

    Rectangle {
        id: grooveFill
        color: colors.controlBg
        x: groove.x
        y: root._horizontal ? groove.y : handle.y + handle.height / 2
        width: root._horizontal ? handle.x + handle.width / 2 - groove.x : groove.width
        height: root._horizontal ? groove.height : groove.y + groove.height - y
    }

    // The end labels and the title keep clear of the handle at either end of its travel.
    readonly property real _labelClearance: Math.max(metrics.marginLarge,
                                                     (_horizontal ? handle.height - groove.height
                                                                  : handle.width - groove.width) / 2
                                                     + metrics.marginSmall)

    // The value label of the handle, when its handle has one.
    readonly property Item _valueLabel: handle.item && handle.item.valueLabelItem !== undefined
                                        ? handle.item.valueLabelItem : null

    // An end label gives way while the handle's value label lies over it.
    function _underValueLabel(label) {
        const valueLabel = _valueLabel
        if (!valueLabel || !valueLabel.visible || label.text === "")
            return false
        const left = handle.x + valueLabel.x
        const top = handle.y + valueLabel.y
        return left < label.x + label.width && label.x < left + valueLabel.width
            && top < label.y + label.height && label.y < top + valueLabel.height
    }

    CommonText {
        id: minLabel
        objectName: "minLabel"
        opacity: root._underValueLabel(minLabel) ? 0 : 1
        color: colors.darkText
        anchors.left: groove.left
        anchors.leftMargin: root._horizontal ? 0 : groove.width + root._labelClearance
        anchors.bottom: root._horizontal ? groove.top : groove.bottom
        anchors.bottomMargin: root._horizontal ? root._labelClearance : 0
    }

    CommonText {
        id: maxLabel
        objectName: "maxLabel"
        opacity: root._underValueLabel(maxLabel) ? 0 : 1
        color: colors.darkText
        anchors.right: root._horizontal ? groove.right : undefined
        anchors.bottom: root._horizontal ? groove.top : undefined
        anchors.bottomMargin: root._labelClearance
        anchors.left: root._horizontal ? undefined : groove.left
        anchors.leftMargin: groove.width + root._labelClearance
        anchors.top: root._horizontal ? undefined : groove.top
    }

    // Below a vertical slider the title is centred on it and wraps within its width.
    CommonText {
        id: titleLabel
        objectName: "titleLabel"
        color: colors.darkText
        width: root._horizontal ? implicitWidth : root.width
        horizontalAlignment: root._horizontal ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: root._horizontal ? Text.NoWrap : Text.WordWrap
        anchors.left: root._horizontal ? groove.left : root.left
        anchors.top: groove.bottom
        anchors.topMargin: root._horizontal ? root._labelClearance : metrics.marginLarge
    }

    Loader {
        id: handle
        objectName: "handle"
        anchors.verticalCenter: root._horizontal ? groove.verticalCenter : undefined
        anchors.horizontalCenter: root._horizontal ? undefined : groove.horizontalCenter
        sourceComponent: SliderHandle {
            width: root.handleSize
            height: root.handleSize
            label: root.valueLabel
            glow: root.pressed || root.highlight
            color: colors.lightText
            showZeroValue: true
            labelPosition: root.labelPosition
            unit: root.unit
            dbValueInfLimit: root.dbValueInfLimit
            valuePrecision: root.valuePrecision
            labelCenterOffset: root.labelCenterOffset
            valueTextSize: root.valueTextSize
            unitTextSize: root.unitTextSize
        }

        onXChanged: {
            if (root.pressed && root._horizontal)
                root.value = root._valueAt(root._proportionAt(x - root.grooveEndMarginLow))
        }
        onYChanged: {
            if (root.pressed && !root._horizontal)
                root.value = root._valueAt(1 - root._proportionAt(y - root.grooveEndMarginHigh))
        }
    }

    Binding {
        target: handle
        property: "x"
        value: root.grooveEndMarginLow + root._proportion * root._travel
        when: !root.pressed && root._horizontal
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: handle
        property: "y"
        value: root.grooveEndMarginHigh + (1 - root._proportion) * root._travel
        when: !root.pressed && !root._horizontal
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        drag.target: handle
        drag.threshold: 0
        drag.axis: root._horizontal ? Drag.XAxis : Drag.YAxis
        drag.minimumX: root.grooveEndMarginLow
        drag.maximumX: root.grooveEndMarginLow + groove.width - handle.width
        drag.minimumY: root.grooveEndMarginHigh
        drag.maximumY: root.grooveEndMarginHigh + groove.height - handle.height
        onReleased: root.released()
    }
}
