import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls
import Tervane.Components 2.0

// A square button with an icon and an optional caption, below or beside the icon.
MouseArea {
    id: button

    property alias iconSource: icon.source
    property alias iconText: caption.text
    property alias iconTextSize: caption.font.pixelSize
    property alias iconItem: icon
    property color highlightColor: colors.mediumGrey
    property color backgroundColor: colors.channelDarkBg
    property int orientation: Qt.Vertical
    property bool checkable: false
    property bool checked: false
    property Controls.ExclusiveGroup exclusiveGroup: null
    readonly property bool highlighted: pressed || checked

    readonly property bool _vertical: orientation === Qt.Vertical
    readonly property bool _hasCaption: caption.text !== ""

    width: metrics.controlSizeExtraExtraLarge - 2 * metrics.marginLarge
    height: width

    onExclusiveGroupChanged: {
        if (exclusiveGroup) {
            checkable = true
            exclusiveGroup.bindCheckable(button)
        }
    }
    onClicked: {
        if (checkable)
            checked = exclusiveGroup ? true : !checked
    }

    Rectangle {
        anchors.fill: parent
        color: button.highlighted ? button.highlightColor : button.backgroundColor
    }

    Image {
        id: icon

        x: button._vertical ? (button.width - width) / 2 : metrics.marginExtraLarge
        y: button._vertical && button._hasCaption ? metrics.marginExtraLarge + metrics.marginLarge
                                                 : (button.height - height) / 2
        width: button.height * 0.4
        height: width
        asynchronous: true
        fillMode: Image.PreserveAspectFit
    }

    CommonText {
        id: caption

        x: button._vertical ? (button.width - width) / 2 : icon.x + icon.width + metrics.marginLarge
        y: button._vertical ? button.height - metrics.marginLarge - height : (button.height - height) / 2
        font.pixelSize: metrics.fontSizeSmall
    }
}
