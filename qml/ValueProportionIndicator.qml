import QtQuick 2.15

// A horizontal bar filled by value's share of minValue .. maxValue; the value is not limited.
Rectangle {
    id: root

    property real value: 0
    property real minValue: 0
    property real maxValue: 100
    property alias fillColor: fill.color
    property alias backgroundColor: root.color

    Rectangle {
        id: fill
        objectName: "fill"
        height: parent.height
        width: root.width - (root.maxValue - root.value) / (root.maxValue - root.minValue) * root.width
    }
}
