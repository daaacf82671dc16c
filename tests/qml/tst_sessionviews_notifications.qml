import QtQuick 2.15
import QtTest 1.2
import orvenna 1.0

// The notification area over the program's one notification list.
Item {
    id: scene

    width: metrics.stripWidth * 5
    height: settings.screenHeight

    Component {
        id: areaComponent
        Loader {
            source: "qrc:/NotificationArea.qml"
            width: scene.width
        }
    }

    TestCase {
        id: notificationArea
        name: "NotificationArea"
        when: windowShown

        readonly property var notifications: NotificationCenter.notifications
        readonly property real rowHeight: metrics.controlSizeLarge * 2.15

        function init() { notifications.acknowledgeAllNotifications() }
        function cleanup() { notifications.acknowledgeAllNotifications() }

        function createArea() {
            const host = createTemporaryObject(areaComponent, scene)
            verify(host.status === Loader.Ready, "the notification area loads")
            return host.item
        }

        function add(count, detail) {
            for (let i = 0; i < count; ++i)
                NotificationCenter.addGeneralNotification("Title " + i, "Description " + i, detail || "")
        }

        // Clicks land only once the area has grown to its rows.
        function settle(area) {
            tryCompare(findChild(area, "notificationList"), "height",
                       Math.min(notifications.activeNotificationCount, 5) * rowHeight)
        }

        function visibleRows(area) {
            const list = findChild(area, "notificationList")
            const rows = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const row = list.contentItem.children[i]
                if (row.objectName === "notificationRow" && row.visible)
                    rows.push(row)
            }
            return rows
        }

        function rowOf(area, title) {
            const list = findChild(area, "notificationList")
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const row = list.contentItem.children[i]
                if (row.objectName === "notificationRow" && row.notification && !row.notification.acknowledged
                        && row.notification.title === title)
                    return row
            }
            return null
        }

        function test_heightFollowsTheActiveCount_data() {
            return [
                {tag: "none", active: 0, rows: 0},
                {tag: "one", active: 1, rows: 1},
                {tag: "two", active: 2, rows: 2},
                {tag: "four", active: 4, rows: 4},
                {tag: "five", active: 5, rows: 5},
                {tag: "seven", active: 7, rows: 5}
            ]
        }

        function test_heightFollowsTheActiveCount(data) {
            const area = createArea()
            add(data.active)
            compare(area.implicitHeight, data.rows * rowHeight)
            tryCompare(findChild(area, "notificationList"), "height", data.rows * rowHeight)
            compare(area.visible, data.active > 0)
        }

        function test_aTallerHostKeepsTheRowsAndTheBarTogether() {
            const area = createArea()
            area.height = 600
            add(4)
            const list = findChild(area, "notificationList")
            tryCompare(list, "height", 4 * rowHeight)
            const bar = findChild(area, "clearAllBar")
            compare(bar.visible, true)
            compare(bar.y, list.height)
        }

        function test_twoActiveAreTwoRowsHigh() {
            const area = createArea()
            add(2)
            tryCompare(findChild(area, "notificationList"), "height", 206.4)
        }

        function test_clearAllShowsFromFourActive_data() {
            return [
                {tag: "three", active: 3, shown: false},
                {tag: "four", active: 4, shown: true}
            ]
        }

        function test_clearAllShowsFromFourActive(data) {
            const area = createArea()
            add(data.active)
            settle(area)
            const bar = findChild(area, "clearAllBar")
            compare(bar.visible, data.shown)
            if (!data.shown)
                return
            mouseClick(bar)
            compare(notifications.activeNotificationCount, 0)
            tryCompare(area, "visible", false)
        }

        function test_theCrossAcknowledgesOne() {
            const area = createArea()
            add(3)
            settle(area)
            const row = rowOf(area, "Title 1")
            mouseClick(findChild(row, "crossArea"))
            compare(row.notification.acknowledged, true)
            compare(notifications.activeNotificationCount, 2)
            tryCompare(row, "visible", false)
            compare(visibleRows(area).length, 2)
            tryCompare(findChild(area, "notificationList"), "height", 2 * rowHeight)
        }

        function test_newestIsOnTop() {
            const area = createArea()
            add(3)
            const list = findChild(area, "notificationList")
            compare(list.itemAtIndex(0).notification.title, "Title 2")
        }

        function test_clickingTogglesTheDetail() {
            const area = createArea()
            add(1, "More to read")
            add(1)
            settle(area)
            const withDetail = rowOf(area, "Title 0")
            mouseClick(findChild(withDetail, "textArea"))
            compare(area.selectedNotification, withDetail.notification)
            compare(findChild(withDetail, "detailText").visible, true)
            tryCompare(withDetail, "height", metrics.controlSizeExtraLarge * 3)
            tryCompare(findChild(area, "notificationList"), "height", rowHeight + metrics.controlSizeExtraLarge * 3)

            // A second click deselects it.
            mouseClick(findChild(withDetail, "textArea"))
            compare(area.selectedNotification, null)
            tryCompare(withDetail, "height", rowHeight)
        }

        function test_aRowWithoutDetailSelectsNothing() {
            const area = createArea()
            add(1, "Detail")
            add(1)
            settle(area)
            const plain = visibleRows(area).filter(function(row) { return row.notification.detail === "" })[0]
            const detailed = visibleRows(area).filter(function(row) { return row.notification.detail !== "" })[0]
            mouseClick(findChild(detailed, "textArea"))
            verify(area.selectedNotification !== null)
            mouseClick(findChild(plain, "textArea"))
            compare(area.selectedNotification, null)
        }

        function test_acknowledgingTheSelectedClearsTheSelection() {
            const area = createArea()
            add(1, "Detail")
            settle(area)
            const row = visibleRows(area)[0]
            mouseClick(findChild(row, "textArea"))
            mouseClick(findChild(row, "crossArea"))
            compare(area.selectedNotification, null)
            compare(notifications.activeNotificationCount, 0)
        }

        function test_theTitleIsPrefixedByItsType_data() {
            return [
                {tag: "info", raise: function() { NotificationCenter.addGeneralNotification("Copied", "", "") },
                 title: "Copied", prefix: ""},
                {tag: "warning", raise: function() { notifications.onNotifySampleRateFluctuation(47000) },
                 title: "Sample rate fluctuation", prefix: "<font color=\"#ff0000\">Warning</font> : "},
                {tag: "error", raise: function() { notifications.onNotifyFpgaUpdateFinished(2, false) },
                 title: "Wrexa 2: FPGA update failed", prefix: "<font color=\"#ff0000\">Error</font> : "}
            ]
        }

        function test_theTitleIsPrefixedByItsType(data) {
            const area = createArea()
            data.raise()
            const row = rowOf(area, data.title)
            verify(row !== null)
            const title = findChild(row, "titleText")
            compare(title.text, data.prefix + data.title)
            compare(title.textFormat, Text.StyledText)
        }

        function test_markupInTextsShowsLiterally() {
            const area = createArea()
            const markup = "<img src=\"http://127.0.0.1:9/x\"><b>Kick</b>"
            NotificationCenter.addGeneralNotification(markup, markup, markup)
            const row = rowOf(area, markup)
            const title = findChild(row, "titleText")
            verify(title.text.indexOf("<img") < 0, "the title carries no markup")
            verify(title.text.indexOf("&lt;img src=&quot;http://127.0.0.1:9/x&quot;&gt;") >= 0)
            compare(findChild(row, "descriptionText").textFormat, Text.PlainText)
            compare(findChild(row, "detailText").textFormat, Text.PlainText)
        }
    }
}
