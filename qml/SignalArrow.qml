import QtQuick 2.15

// The arrow between two columns of the channel setup, from one block height to another (in blocks).
Item {
    id: arrow

    property real startBlock: 0
    property real endBlock: 0
    property bool showWarning: false
    readonly property bool straight: startBlock === endBlock
    // A block with its spacing is half a strip high.
    readonly property real _blockUnit: metrics.stripWidth / 2
    readonly property bool _rising: endBlock < startBlock
    // The middles of the curve's tail and head: this far below the top of its image and above its bottom.
    readonly property real _tailInset: 20
    readonly property real _headInset: 40

    width: metrics.stripWidth / 2
    height: (Math.abs(startBlock - endBlock) + 1) * _blockUnit

    BorderImage {
        objectName: "straightArrow"
        visible: arrow.straight
        y: arrow._blockUnit
        width: arrow.width
        height: arrow._blockUnit
        source: "img/channelsetup/straightarrow"
        border.right: 32
    }

    BorderImage {
        id: curved
        objectName: "curvedArrow"
        visible: !arrow.straight
        y: arrow._blockUnit
        width: arrow.width
        // From one block down to the lower end, which lies at its block: the tail when rising, else the head.
        height: arrow._rising ? arrow.startBlock * arrow._blockUnit + arrow._tailInset - y
                              : arrow.endBlock * arrow._blockUnit + arrow._headInset - y
        transform: Scale {
            origin.y: curved.height / 2
            yScale: arrow._rising ? -1 : 1
        }
        source: "img/channelsetup/curvedarrow"
        border { left: 8; right: 48; top: 44; bottom: 44 }
        opacity: arrow.showWarning ? 0.3 : 1.0
    }

    Image {
        objectName: "warningIcon"
        visible: !arrow.straight && arrow.showWarning
        anchors.centerIn: curved
        width: metrics.stripWidth / 4
        height: width
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        source: "img/channelsetup/routingwarning"
    }
}
