import QtQuick 2.15
import Tervane.Components 2.0

// Two lines of text, the first elided at the left.
Column {
    property alias primaryText: primary.text
    property alias secondaryText: secondary.text
    property alias primaryColor: primary.color
    property alias secondaryColor: secondary.color

    CommonText {
        id: primary
        width: parent.width
        color: colors.lightText
        font.pixelSize: metrics.fontSizeMedium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: metrics.fontSizeSmall
        verticalAlignment: Text.AlignBottom
        elide: Text.ElideLeft
    }

    CommonText {
        id: secondary
        width: parent.width
        color: colors.lightText
        font.pixelSize: metrics.fontSizeSmall
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: metrics.fontSizeExtraSmall
    }
}
