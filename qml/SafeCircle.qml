import QtQuick 2.15

// The mark on a block whose recall safe is set.
Rectangle {
    width: metrics.marginMedium
    height: width
    radius: width / 2
    color: colors.darkRed
}
