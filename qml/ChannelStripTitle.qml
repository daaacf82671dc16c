import QtQuick 2.15

// One line of a strip's title: a safe mark, then one name, or two names for a stereo channel.
Item {
    property bool isStereo: false
    property bool safeEnabled: false
    property string title1: ""
    property string title2: ""
    property alias titleColor: titleText.color

    SafeCircle {
        id: safeMark
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.safeEnabled
        width: visible ? metrics.marginMedium : 0
    }

    Text {
        id: titleText
        anchors {
            left: safeMark.right
            leftMargin: safeMark.visible ? metrics.marginSmall : 0
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: colors.lightText
        font.pixelSize: parent.isStereo ? metrics.fontSizeExtraSmall : metrics.fontSizeSmall
        text: parent.isStereo ? parent.title1 + " " + parent.title2 : parent.title1
    }
}
