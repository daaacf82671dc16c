import QtQuick 2.15

// The arrow between two columns of the channel setup, from one block height to another (in blocks).
Item {
    id: arrow

    property real startBlock: 0
    property real endBlock: 0
    property bool showWarning: false
    readonly property bool straight: startBlock === endBlock

    width: metrics.stripWidth / 2
    height: (Math.abs(startBlock - endBlock) + 1) * metrics.stripWidth / 2

    BorderImage {
        objectName: "straightArrow"
        visible: arrow.straight
        y: metrics.stripWidth / 2
        width: arrow.width
        height: metrics.stripWidth / 2
        source: "img/channelsetup/straightarrow"
        border.right: 32
    }

    BorderImage {
        id: curved
        objectName: "curvedArrow"
        visible: !arrow.straight
        y: metrics.stripWidth / 2
        width: arrow.width
        height: arrow.height
        transform: Scale {
            origin.y: curved.height / 2
            yScale: arrow.endBlock < arrow.startBlock ? -1 : 1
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
