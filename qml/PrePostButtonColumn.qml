import QtQuick 2.15
import Tervane.Components 2.0

// A title over the three send positions; the selected ones take the selected colour.
Column {
    id: column

    property string title
    property color backgroundColor: colors.darkButton
    property color selectedColor: colors.auxBlock
    property bool preMuteSelected: false
    property bool preFadeSelected: false
    property bool postFadeSelected: false

    signal preMutePressed()
    signal preFadePressed()
    signal postFadePressed()

    spacing: metrics.marginSmall

    CommonText {
        width: column.width
        wrapMode: Text.Wrap
        font.pixelSize: metrics.fontSizeMedium
        text: column.title
    }

    Repeater {
        model: [
            {text: qsTr("Pre-M") + phrase.isTranslatable, name: "preMuteButton"},
            {text: qsTr("Pre-F") + phrase.isTranslatable, name: "preFadeButton"},
            {text: qsTr("Post") + phrase.isTranslatable, name: "postFadeButton"}
        ]

        PressButton {
            id: button

            readonly property bool selected: [column.preMuteSelected, column.preFadeSelected,
                                              column.postFadeSelected][index]

            objectName: modelData.name
            width: column.width
            height: metrics.controlSizeMedium
            radius: metrics.radiusSmall
            color: {
                const base = selected ? column.selectedColor : column.backgroundColor
                return containsPress ? Qt.darker(base, 1.5) : base
            }
            onClicked: [column.preMutePressed, column.preFadePressed, column.postFadePressed][index]()

            CommonText {
                anchors.centerIn: parent
                font.pixelSize: metrics.fontSizeMedium
                text: modelData.text
            }
        }
    }
}
