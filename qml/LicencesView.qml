import QtQuick 2.15
import Tervane.Components 2.0
import Orvenna.Util 1.0

// The program's licence texts, one tab a document.
View {
    id: root

    readonly property var _documents: [
        { name: qsTr("EULA") + phrase.isTranslatable, source: "qrc:/licences/eula.htm" },
        { name: qsTr("LGPLv3") + phrase.isTranslatable, source: "qrc:/licences/lgpl3.htm" },
        { name: qsTr("GPLv3") + phrase.isTranslatable, source: "qrc:/licences/gpl3.htm" },
        { name: qsTr("Licences (1)") + phrase.isTranslatable, source: "qrc:/licences/licence-e.txt" },
        { name: qsTr("Licences (2)") + phrase.isTranslatable, source: "qrc:/licences/licence-e-2.txt" }
    ]
    property int currentIndex: 0
    property string _shownSource
    property bool _richText: false
    property var _lines: []

    function _read(index) {
        currentIndex = index
        _shownSource = _documents[index].source
        reader.read(_shownSource)
    }

    function _isRichText(source) {
        const path = source.replace(/^qrc:\/*/, "/")
        return path.split(".")[1] === "htm"
    }

    title: qsTr("Licences") + phrase.isTranslatable
    titleColor: colors.updateSnapshot

    Component.onCompleted: _read(0)

    LicenceReader {
        id: reader
        onTextRead: function(source, text) {
            if (String(source) !== root._shownSource)
                return
            root._richText = root._isRichText(root._shownSource)
            root._lines = text.split("\n")
        }
        onReadFailed: function(source) {
            if (String(source) === root._shownSource)
                root._lines = []
        }
    }

    Row {
        id: tabs
        anchors { top: parent.top; left: parent.left; right: parent.right
                  leftMargin: metrics.stripWidth; rightMargin: metrics.stripWidth }

        Repeater {
            model: root._documents

            Rectangle {
                readonly property bool checked: index === root.currentIndex
                objectName: "licenceTab" + index
                width: metrics.controlSizeExtraExtraLarge
                height: metrics.controlSizeMedium
                color: checked ? colors.channelLightBg : colors.channelDarkBg

                CommonText {
                    anchors.centerIn: parent
                    font.bold: true
                    color: parent.checked ? colors.lightText : colors.lightGrey
                    text: modelData.name
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root._read(index)
                }
            }
        }
    }

    ListView {
        id: lines
        objectName: "licenceLines"
        anchors { top: tabs.bottom; bottom: parent.bottom; left: tabs.left; right: tabs.right }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root._lines

        delegate: CommonText {
            width: lines.width
            wrapMode: Text.Wrap
            textFormat: root._richText ? Text.RichText : Text.PlainText
            text: modelData
        }
    }
}
