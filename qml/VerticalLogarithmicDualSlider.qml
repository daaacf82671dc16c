import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0

// A vertical logarithmic range slider, high value at the top; the handles keep a medium margin apart
// and a centre area moves both together. Positions and values both count from highMargin.
Item {
    id: root

    property real lowValue: minimumValue
    property real highValue: maximumValue
    property real minimumValue: 20
    property real maximumValue: 20000

    readonly property bool lowControlPressed: lowArea.pressed || centreArea.pressed
    readonly property bool highControlPressed: highArea.pressed || centreArea.pressed
    readonly property real lowHandlePosition: lowHandleItem.y + lowHandleItem.height / 2
    readonly property real highHandlePosition: highHandleItem.y + highHandleItem.height / 2
    readonly property real lowPosition: height - lowHandlePosition
    readonly property real highPosition: height - highHandlePosition

    property alias lowGrooveColor: lowGroove.color
    property alias midGrooveColor: midGroove.color
    property alias highGrooveColor: highGroove.color
    property alias lowRectWidth: lowGroove.width
    property alias midRectWidth: midGroove.width
    property alias highRectWidth: highGroove.width
    property alias backgroundColor: background.color
    property real lowMargin: lowHandleItem.height
    property real highMargin: highHandleItem.height
    readonly property real grooveHeight: height - (highMargin + lowMargin)
    property int labelPosition: Orvenna.Left

    property Component lowHandle: SliderHandle {
        width: metrics.controlSizeMedium
        height: metrics.controlSizeMedium
        labelPosition: root.labelPosition
        glow: root.lowControlPressed
        label: root.lowValue
        unit: Unit.Frequency
    }
    property Component highHandle: SliderHandle {
        width: metrics.controlSizeMedium
        height: metrics.controlSizeMedium
        labelPosition: root.labelPosition
        glow: root.highControlPressed
        label: root.highValue
        unit: Unit.Frequency
    }

    readonly property real _highMinY: highMargin - highHandleItem.height / 2
    readonly property real _highMaxY: lowHandleItem.y - (highHandleItem.height + metrics.marginMedium)
    readonly property real _lowMinY: highHandleItem.y + (highHandleItem.height + metrics.marginMedium)
    readonly property real _lowMaxY: height - (lowMargin + highHandleItem.height / 2)

    function _yFor(value, handleHeight) {
        return highMargin + grooveHeight
                - cartesianLogarithmicProjection.xForLogValue(value, grooveHeight, maximumValue, minimumValue)
                - handleHeight / 2
    }

    function _valueAt(handle) {
        return cartesianLogarithmicProjection.logValueForX(grooveHeight - (handle.y + handle.height / 2 - highMargin),
                                                           grooveHeight, maximumValue, minimumValue)
    }

    function _bound(min, value, max) {
        return Math.max(min, Math.min(value, max))
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: root.lowControlPressed || root.highControlPressed ? colors.mediumGrey : colors.channelDarkBg
    }

    Rectangle {
        id: highGroove
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.highMargin
        width: metrics.sliderSizeLarge
        height: root.highHandlePosition - y
    }

    Rectangle {
        id: midGroove
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.highHandlePosition
        width: metrics.sliderSizeLarge
        height: root.lowHandlePosition - root.highHandlePosition
    }

    Rectangle {
        id: lowGroove
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.lowHandlePosition
        width: metrics.sliderSizeLarge
        height: root.height - root.lowMargin - y
    }

    Loader {
        id: lowHandleItem
        objectName: "lowHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: root.lowHandle
    }

    Loader {
        id: highHandleItem
        objectName: "highHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: root.highHandle
    }

    Binding {
        target: lowHandleItem
        property: "y"
        value: root._yFor(root.lowValue, lowHandleItem.height)
        when: !root.lowControlPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: highHandleItem
        property: "y"
        value: root._yFor(root.highValue, highHandleItem.height)
        when: !root.highControlPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "lowValue"
        value: root._valueAt(lowHandleItem)
        when: root.lowControlPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "highValue"
        value: root._valueAt(highHandleItem)
        when: root.highControlPressed
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: highArea
        objectName: "highArea"
        y: -highHandleItem.height / 2
        width: parent.width
        height: highHandleItem.y + highHandleItem.height + metrics.controlSizeSmall - y
        drag.target: highHandleItem
        drag.axis: Drag.YAxis
        drag.threshold: 0
        drag.minimumY: root._highMinY
        drag.maximumY: root._highMaxY
    }

    MouseArea {
        id: lowArea
        objectName: "lowArea"
        y: lowHandleItem.y - metrics.controlSizeSmall
        width: parent.width
        height: root.height + lowHandleItem.height / 2 - y
        drag.target: lowHandleItem
        drag.axis: Drag.YAxis
        drag.threshold: 0
        drag.minimumY: root._lowMinY
        drag.maximumY: root._lowMaxY
    }

    Item {
        id: centreDragItem
        property real _lastY: 0
        onYChanged: {
            if (!centreArea.pressed)
                return
            const dy = y - _lastY
            _lastY = y
            // The leading handle moves first, so that the other one's limit is already updated.
            if (dy > 0) {
                lowHandleItem.y = root._bound(root._lowMinY, lowHandleItem.y + dy, root._lowMaxY)
                highHandleItem.y = root._bound(root._highMinY, highHandleItem.y + dy, root._highMaxY)
            } else {
                highHandleItem.y = root._bound(root._highMinY, highHandleItem.y + dy, root._highMaxY)
                lowHandleItem.y = root._bound(root._lowMinY, lowHandleItem.y + dy, root._lowMaxY)
            }
        }
    }

    Binding {
        target: centreDragItem
        property: "y"
        value: (lowHandleItem.y + highHandleItem.y) / 2
        when: !centreArea.pressed
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: centreArea
        objectName: "centreArea"
        y: highArea.y + highArea.height
        width: parent.width
        height: Math.max(0, lowArea.y - y)
        drag.target: centreDragItem
        drag.axis: Drag.YAxis
        drag.threshold: 0
        onPressed: centreDragItem._lastY = centreDragItem.y
    }
}
