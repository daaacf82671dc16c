import QtQuick 2.15

// The common text of the views; plain text, so that names from data never load markup.
Text {
    font.pixelSize: metrics.fontSizeSmall
    color: colors.lightText
    textFormat: Text.PlainText
}
