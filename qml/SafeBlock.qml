import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// One toggle block of the safe grid, with a padlock beside it while locked.
MouseArea {
    id: block

    property alias text: label.text
    property alias fontSize: label.font.pixelSize
    property bool locked: false
    property bool showPadlock: true
    property color safeEnabledBlockColor: colors.safe
    property color safeDisabledBlockColor: colors.channelLightBg
    property int lockPosition: Orvenna.Left

    width: metrics.stripWidth
    height: metrics.controlSizeExtraLarge
    opacity: enabled ? 1 : 0.5

    Rectangle {
        objectName: "blockBackground"
        anchors.fill: parent
        radius: metrics.stripMargin / 2
        color: block.locked && block.enabled ? block.safeEnabledBlockColor : block.safeDisabledBlockColor
    }

    CommonText {
        id: label

        anchors.fill: parent
        anchors.margins: metrics.marginMedium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: metrics.fontSizeExtraSmall
        font.pixelSize: metrics.fontSizeMedium
    }

    Image {
        objectName: "padlock"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: block.lockPosition === Orvenna.Right ? undefined : parent.left
        anchors.left: block.lockPosition === Orvenna.Right ? parent.right : undefined
        anchors.leftMargin: metrics.marginSmall
        anchors.rightMargin: metrics.marginSmall
        width: metrics.controlSizeMedium
        height: width
        fillMode: Image.PreserveAspectFit
        visible: block.locked && block.showPadlock
        source: "img/common/padlock-closed"
    }
}
