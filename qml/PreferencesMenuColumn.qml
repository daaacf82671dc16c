import QtQuick 2.15

// The tiles of a preferences menu, one strip width in from the left edge.
Column {
    anchors.left: parent.left
    anchors.leftMargin: metrics.stripWidth
    anchors.top: parent.top
    anchors.topMargin: metrics.stripWidth / 2
    spacing: metrics.marginLarge
}
