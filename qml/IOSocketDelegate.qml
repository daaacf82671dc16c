import QtQuick 2.15
import Orvenna.Components 1.0
import Tervane.Components 2.0

// One socket button of a device's card: its name, its number and a thin level meter.
MouseArea {
    id: delegate

    property string socketText: ""
    property string socketNumberText: ""
    property color color: colors.darkGrey
    property var meterModel: null
    property bool safeEnabled: false
    property bool cardConformsToHardware: true

    signal socketSelected()

    onClicked: socketSelected()

    ColorButtonBackground {
        anchors.fill: parent
        bgColor: delegate.color
        dimmed: delegate.pressed
        cornerRadius: metrics.stripMargin / 2
        border.color: delegate.safeEnabled ? colors.safe : "transparent"
    }

    CommonText {
        objectName: "socketText"
        anchors.fill: parent
        anchors.margins: metrics.marginSmall
        anchors.rightMargin: metrics.marginSmall + metrics.meterThicknessSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: metrics.fontSizeExtraSmall
        font.pixelSize: metrics.fontSizeSmall
        textFormat: Text.PlainText
        color: delegate.cardConformsToHardware ? colors.lightText : "red"
        text: delegate.socketText
    }

    CommonText {
        objectName: "socketNumberText"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: metrics.marginExtraSmall
        font.pixelSize: metrics.fontSizeExtraSmall
        textFormat: Text.PlainText
        text: delegate.socketNumberText
    }

    Loader {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginExtraSmall
        width: metrics.meterThicknessSmall
        active: delegate.meterModel !== null
        sourceComponent: Meter {
            model: delegate.meterModel
            peakSize: metrics.meterPeakSize
            peakColor: colors.lightText
        }
    }
}
