import QtQuick 2.15

// One outline over each run of consecutive safed blocks of a column of four.
Item {
    id: outlines

    property bool outlineFirst: false
    property bool outlineSecond: false
    property bool outlineThird: false
    property bool outlineFourth: false
    property real blockHeight: 0
    property real blockSpacing: 0

    function _rebuild() {
        runs.clear()
        const flags = [outlineFirst, outlineSecond, outlineThird, outlineFourth]
        let start = -1
        for (let i = 0; i <= flags.length; ++i) {
            if (i < flags.length && flags[i]) {
                if (start < 0)
                    start = i
            } else if (start >= 0) {
                runs.append({start: start, blocks: i - start})
                start = -1
            }
        }
    }

    Component.onCompleted: _rebuild()
    onOutlineFirstChanged: _rebuild()
    onOutlineSecondChanged: _rebuild()
    onOutlineThirdChanged: _rebuild()
    onOutlineFourthChanged: _rebuild()

    ListModel {
        id: runs
        objectName: "runs"
    }

    Repeater {
        model: runs

        SafeOutline {
            width: outlines.width
            y: (outlines.blockHeight + outlines.blockSpacing) * model.start
            height: outlines.blockHeight * model.blocks + outlines.blockSpacing * (model.blocks - 1)
        }
    }
}
