import QtQuick 2.15

// A column with a previous button on top, a next button at the bottom and its children between.
Rectangle {
    id: column

    property string previousButtonText: ""
    property string nextButtonText: ""
    property bool showPrevious: true
    property bool showNext: true
    default property alias content: middle.data

    signal previousButtonClicked()
    signal nextButtonClicked()

    color: Qt.rgba(0, 0, 0, 0.5)

    component NavigationButton: PressButton {
        property alias text: label.text
        property real arrowRotation: 0

        width: column.width
        height: column.width
        color: colors.darkButton

        Image {
            id: arrow
            anchors {
                horizontalCenter: parent.horizontalCenter
                top: parent.top
                topMargin: metrics.marginMedium
            }
            width: metrics.controlSizeSmall
            height: width
            sourceSize.width: width
            sourceSize.height: height
            rotation: parent.arrowRotation
            source: "img/common/white-arrow"
        }

        // Centred under the arrow, clear of the screen's bottom edge.
        Text {
            id: label
            anchors {
                left: parent.left
                right: parent.right
                top: arrow.bottom
                bottom: parent.bottom
            }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: metrics.fontSizeSmall
            color: colors.lightText
        }
    }

    NavigationButton {
        id: previousButton
        objectName: "previousButton"
        anchors.top: parent.top
        visible: column.showPrevious
        text: column.previousButtonText
        onClicked: column.previousButtonClicked()
    }

    Item {
        id: middle
        anchors {
            top: previousButton.bottom
            bottom: nextButton.top
            left: parent.left
            right: parent.right
        }
    }

    NavigationButton {
        id: nextButton
        objectName: "nextButton"
        anchors.bottom: parent.bottom
        visible: column.showNext
        text: column.nextButtonText
        arrowRotation: 180
        onClicked: column.nextButtonClicked()
    }
}
