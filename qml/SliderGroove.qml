import QtQuick 2.15

// A groove in two colours split at turnPoint.
Item {
    id: root

    property int turnPoint: 0
    property color leftFill
    property color rightFill

    Behavior on leftFill {
        ColorAnimation {
            duration: metrics.fastTime
        }
    }
    Behavior on rightFill {
        ColorAnimation {
            duration: metrics.fastTime
        }
    }

    Rectangle {
        width: root.turnPoint
        height: root.height
        color: root.leftFill
    }

    Rectangle {
        x: root.turnPoint
        width: root.width - root.turnPoint
        height: root.height
        color: root.rightFill
    }
}
