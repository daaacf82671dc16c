import QtQuick 2.15
import Tervane.Components 2.0

// The frame of an effect panel: sliders on the left, the four rotaries on the right.
Item {
    id: panel

    property var frame: null
    property color titleColor: colors.delayView
    property bool resetRotariesWhenCached: false
    readonly property var effect: frame ? frame.panelEffect : null
    readonly property bool rotariesActive: frame !== null && frame.viewStatus === ViewStatus.Active
    default property alias sliders: sliderRow.data
    property alias rotaries: rotaryColumn

    // Adds a change to a parameter of the effect.
    function step(parameter, change) {
        if (effect)
            effect[parameter] = effect[parameter] + change
    }

    function _followFrame() {
        if (!frame)
            return
        if (frame.viewStatus === ViewStatus.Activating || frame.viewStatus === ViewStatus.Active)
            frame.titleColor = titleColor
        else if (frame.viewStatus === ViewStatus.Cached && resetRotariesWhenCached)
            rotaryColumn.resetControlsToPrimary()
    }

    onFrameChanged: _followFrame()
    Connections {
        target: panel.frame
        function onViewStatusChanged() { panel._followFrame() }
    }

    Row {
        id: sliderRow
        anchors.left: parent.left
        anchors.right: rotaryColumn.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        spacing: metrics.marginLarge
    }

    RotaryControlColumn {
        id: rotaryColumn
        objectName: "rotaryColumn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
    }
}
