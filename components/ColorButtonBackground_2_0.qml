import QtQuick 2.15

// The coloured square behind a button's icon: a bright border around a darker fill.
Rectangle {
    property color bgColor
    property bool dimmed: false
    property int thickness: 2
    property real cornerRadius: metrics.stripMargin

    radius: cornerRadius
    border.color: bgColor
    border.width: thickness
    color: Qt.darker(bgColor, dimmed ? 1.5 : 1.2)

    Behavior on bgColor {
        ColorAnimation { duration: metrics.fastTime }
    }
}
