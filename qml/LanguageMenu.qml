import QtQuick 2.15
import Tervane.Components 2.0
import orvenna 1.0

// The user-interface languages, one circle each; the current one is filled.
View {
    id: root

    title: qsTr("Language") + phrase.isTranslatable
    titleColor: colors.channelColor(Orvenna.StripTypeInput)

    Row {
        anchors.centerIn: parent
        spacing: metrics.stripWidth / 2

        Repeater {
            model: phrase.languageModel

            Rectangle {
                readonly property bool current: phrase.currentLanguage === model.name

                objectName: "language_" + model.name
                width: metrics.stripBlockHeightLarge + metrics.stripBlockSpacing
                height: width
                radius: width / 2
                border.width: 3
                border.color: colors.keyboardKeyOn
                color: current ? colors.keyboardKeyOn : "transparent"

                CommonText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: metrics.fontSizeLarge
                    text: model.languageName
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: phrase.selectLanguage(model.name)
                }
            }
        }
    }
}
