import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0

// A horizontal logarithmic range slider: a low and a high handle that never cross, and a centre area
// that moves both together.
Item {
    id: root

    signal lowControlClicked()
    signal centreControlClicked()
    signal highControlClicked()

    property double lowValue: minimumValue
    property double highValue: maximumValue
    property double minimumValue: 20
    property double maximumValue: 20000

    readonly property bool lowControlPressed: lowArea.pressed
    readonly property bool highControlPressed: highArea.pressed
    readonly property bool centerDragPressed: centreArea.pressed
    readonly property int lowPosition: lowHandleItem.x + lowHandleItem.width / 2
    readonly property int highPosition: highHandleItem.x + highHandleItem.width / 2

    property bool lowControlHighlight: false
    property bool highControlHighlight: false
    property int lowMargin: lowHandleItem.width
    property int highMargin: highHandleItem.width
    property alias backgroundColor: background.color

    property Component lowHandle: SliderHandle {
        width: metrics.controlSizeMedium
        height: metrics.controlSizeMedium
        labelPosition: Orvenna.Up
        labelCenterOffset: root._lowLabelOffset
        glow: root.lowControlPressed || root.lowControlHighlight || root.centerDragPressed
        label: root.lowValue
        unit: Unit.Frequency
    }
    property Component highHandle: SliderHandle {
        width: metrics.controlSizeMedium
        height: metrics.controlSizeMedium
        labelPosition: Orvenna.Up
        labelCenterOffset: root._highLabelOffset
        glow: root.highControlPressed || root.highControlHighlight || root.centerDragPressed
        label: root.highValue
        unit: Unit.Frequency
    }

    property alias lowGrooveColor: lowGroove.color
    property alias midGrooveColor: midGroove.color
    property alias highGrooveColor: highGroove.color
    property alias lowRectHeight: lowGroove.height
    property alias midRectHeight: midGroove.height
    property alias highRectHeight: highGroove.height

    readonly property real _handleDistance: highHandleItem.x - lowHandleItem.x - lowHandleItem.width
    readonly property real _minHandleDistance: metrics.marginExtraLarge * 6
    readonly property real _grooveLength: width - lowMargin - highMargin
    readonly property real _lowMinX: lowMargin - lowHandleItem.width / 2
    readonly property real _lowMaxX: highHandleItem.x - lowHandleItem.width
    readonly property real _highMinX: lowHandleItem.x + lowHandleItem.width
    readonly property real _highMaxX: width - highMargin - highHandleItem.width / 2

    readonly property bool _tooClose: _handleDistance < _minHandleDistance
    readonly property bool _lowNearEdge: lowHandleItem.x < _minHandleDistance
    readonly property bool _highNearEdge: width - lowMargin - highHandleItem.x + highHandleItem.width < _minHandleDistance
    readonly property real _labelOverlap: _minHandleDistance - _handleDistance
    readonly property real _lowLabelOffset: _lowNearEdge || !_tooClose ? 0
                                          : _highNearEdge ? -_labelOverlap : -_labelOverlap / 2
    readonly property real _highLabelOffset: !_tooClose || _highNearEdge ? 0
                                           : _lowNearEdge ? _labelOverlap : _labelOverlap / 2

    function _xFor(value, handleWidth) {
        return cartesianLogarithmicProjection.xForLogValue(value, _grooveLength, maximumValue, minimumValue)
                - handleWidth / 2 + lowMargin
    }

    function _valueAt(handle) {
        return cartesianLogarithmicProjection.logValueForX(handle.x + handle.width / 2 - lowMargin, _grooveLength,
                                                           maximumValue, minimumValue)
    }

    function _bound(min, value, max) {
        return Math.max(min, Math.min(value, max))
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: root.lowControlPressed || root.highControlPressed || root.centerDragPressed
               || root.lowControlHighlight || root.highControlHighlight ? colors.mediumGrey : colors.channelDarkBg
    }

    Rectangle {
        id: lowGroove
        anchors.verticalCenter: parent.verticalCenter
        x: root.lowMargin
        width: root.lowPosition - x
        height: metrics.sliderSizeSmall
        Behavior on height {
            NumberAnimation {
                duration: metrics.fastTime
            }
        }
    }

    Rectangle {
        id: midGroove
        anchors.verticalCenter: parent.verticalCenter
        x: root.lowPosition
        width: root.highPosition - root.lowPosition
        height: metrics.sliderSizeSmall
        Behavior on height {
            NumberAnimation {
                duration: metrics.fastTime
            }
        }
    }

    Rectangle {
        id: highGroove
        anchors.verticalCenter: parent.verticalCenter
        x: root.highPosition
        width: root.width - root.highMargin - x
        height: metrics.sliderSizeSmall
        Behavior on height {
            NumberAnimation {
                duration: metrics.fastTime
            }
        }
    }

    Loader {
        id: lowHandleItem
        objectName: "lowHandle"
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.lowHandle
    }

    Loader {
        id: highHandleItem
        objectName: "highHandle"
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.highHandle
    }

    Binding {
        target: lowHandleItem
        property: "x"
        value: root._xFor(root.lowValue, lowHandleItem.width)
        when: !root.lowControlPressed && !root.centerDragPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: highHandleItem
        property: "x"
        value: root._xFor(root.highValue, highHandleItem.width)
        when: !root.highControlPressed && !root.centerDragPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "lowValue"
        value: root._valueAt(lowHandleItem)
        when: root.lowControlPressed || root.centerDragPressed
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root
        property: "highValue"
        value: root._valueAt(highHandleItem)
        when: root.highControlPressed || root.centerDragPressed
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: lowArea
        objectName: "lowArea"
        height: parent.height
        width: lowHandleItem.x + lowHandleItem.width + metrics.controlSizeSmall
        drag.target: lowHandleItem
        drag.axis: Drag.XAxis
        drag.threshold: 0
        drag.minimumX: root._lowMinX
        drag.maximumX: root._lowMaxX
        onClicked: root.lowControlClicked()
    }

    MouseArea {
        id: highArea
        objectName: "highArea"
        x: highHandleItem.x - metrics.controlSizeSmall
        width: root.width - x
        height: parent.height
        drag.target: highHandleItem
        drag.axis: Drag.XAxis
        drag.threshold: 0
        drag.minimumX: root._highMinX
        drag.maximumX: root._highMaxX
        onClicked: root.highControlClicked()
    }

    Item {
        id: centreDragItem
        property real _lastX: 0
        onXChanged: {
            if (!centreArea.pressed)
                return
            const dx = x - _lastX
            _lastX = x
            // The leading handle moves first, so that the other one's limit is already updated.
            if (dx > 0) {
                highHandleItem.x = root._bound(root._highMinX, highHandleItem.x + dx, root._highMaxX)
                lowHandleItem.x = root._bound(root._lowMinX, lowHandleItem.x + dx, root._lowMaxX)
            } else {
                lowHandleItem.x = root._bound(root._lowMinX, lowHandleItem.x + dx, root._lowMaxX)
                highHandleItem.x = root._bound(root._highMinX, highHandleItem.x + dx, root._highMaxX)
            }
        }
    }

    Binding {
        target: centreDragItem
        property: "x"
        value: (lowHandleItem.x + highHandleItem.x) / 2
        when: !root.centerDragPressed
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: centreArea
        objectName: "centreArea"
        x: lowArea.width
        width: Math.max(0, highArea.x - x)
        height: parent.height
        drag.target: centreDragItem
        drag.axis: Drag.XAxis
        drag.threshold: 0
        onPressed: centreDragItem._lastX = centreDragItem.x
        onClicked: root.centreControlClicked()
    }
}
