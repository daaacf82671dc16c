import QtQuick 2.15

// One macro: a coloured icon tile with a check mark while checked, and its title beside it.
MouseArea {
    id: delegate

    property string icon
    property string title
    property color color: colors.lightGrey
    property int fontSize: metrics.fontSizeSmall
    property real imageSize: tile.height * 0.6
    property real iconRotation: 0
    property bool checked: false
    property bool checkable: false
    property var arguments

    property Item _home: null

    // While dragged the delegate floats on the layer given, drawn over everything there.
    function lift(layer) {
        const place = mapToItem(layer, 0, 0)
        _home = parent
        parent = layer
        x = place.x
        y = place.y
    }

    function settle() {
        if (_home)
            parent = _home
        _home = null
        x = 0
        y = 0
    }

    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: tile
        objectName: "macroTile"
        anchors {
            left: parent.left
            leftMargin: metrics.marginSmall
            verticalCenter: parent.verticalCenter
        }
        // Narrow delegates leave the title at least half of their width.
        width: Math.min(delegate.height - 2 * metrics.marginSmall, delegate.width * 0.45)
        height: width
        radius: metrics.radiusSmall
        color: delegate.pressed ? Qt.darker(delegate.color, 1.5) : delegate.color

        Image {
            anchors.centerIn: parent
            width: delegate.imageSize
            height: width
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            rotation: delegate.iconRotation
            // Table icons starting with "/" are resource paths.
            source: delegate.icon.charAt(0) === "/" ? "qrc:" + delegate.icon : delegate.icon
        }

        Image {
            objectName: "checkMark"
            anchors {
                right: parent.right
                bottom: parent.bottom
            }
            width: parent.width / 3
            height: width
            sourceSize.width: width
            sourceSize.height: height
            visible: delegate.checked
            source: "img/common/checkmark"
        }
    }

    Text {
        objectName: "macroTitle"
        anchors {
            left: tile.right
            right: parent.right
            top: parent.top
            bottom: parent.bottom
            margins: metrics.marginSmall
        }
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        elide: Text.ElideMiddle
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        minimumPixelSize: metrics.fontSizeExtraSmall
        font.pixelSize: delegate.fontSize
        color: colors.lightText
        text: delegate.title
    }
}
