import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import Tervane.Components 2.0

// A combo box in the console's dark colours: the box, its open list and the list's entries.
Controls.ComboBox {
    id: box

    height: metrics.controlSizeMedium
    font.pixelSize: metrics.fontSizeMedium

    background: Rectangle {
        objectName: "boxBackground"
        radius: metrics.radiusSmall
        color: box.pressed ? colors.menuButtonOn : colors.darkButton
    }

    contentItem: CommonText {
        objectName: "boxText"
        leftPadding: metrics.marginLarge
        rightPadding: box.indicator.width + metrics.marginLarge
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: box.font
        text: box.displayText
    }

    indicator: Image {
        x: box.width - width - metrics.marginLarge
        y: (box.height - height) / 2
        width: metrics.controlSizeSmall / 2
        height: width
        rotation: 180
        sourceSize: Qt.size(width, height)
        source: "qrc:/img/common/white-arrow"
    }

    delegate: Controls.ItemDelegate {
        id: entry

        objectName: "entry" + index
        width: box.width
        // As high as the box: the whole card list fits a screen without scrolling.
        height: box.height
        highlighted: box.highlightedIndex === index
        text: box.textRole ? (Array.isArray(box.model) ? modelData[box.textRole] : model[box.textRole])
                           : modelData
        background: Rectangle {
            color: entry.highlighted ? colors.menuButtonOn : colors.menuBg
        }
        contentItem: CommonText {
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: box.font
            color: box.currentIndex === index ? colors.lightText : colors.darkText
            text: entry.text
        }
    }

    popup: Controls.Popup {
        y: box.height
        width: box.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        // Kept inside the window, moved up where it would leave it.
        margins: 0
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            objectName: "listBackground"
            color: colors.menuBg
            border.color: colors.darkButton
        }
    }
}
