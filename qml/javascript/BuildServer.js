.pragma library

// The build server of the update views. Only HTTPS servers are asked, and only builds whose id
// is safe to put into a path are offered.

function requestUrl(server, path) {
    return /^https:\/\/[^\/?#@\s]+$/.test(server) ? server + path : ""
}

function isSafeId(id) {
    return typeof id === "string" && /^[0-9A-Za-z.-]+$/.test(id)
}

function text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The safe records of a list answer, with every field as text.
function records(answer) {
    let parsed
    try {
        parsed = JSON.parse(answer)
    } catch (error) {
        return []
    }
    if (!Array.isArray(parsed))
        return []
    return parsed.filter(function(record) { return record !== null && isSafeId(record.id) })
                 .map(function(record) {
                     return { id: record.id, message: text(record.message), date: text(record.date),
                              author: text(record.author), commit: text(record.commit) }
                 })
}

// Asks for the list at path; onRecords gets the safe records of a 200 answer. False when nothing
// was sent.
function load(server, path, onRecords) {
    const url = requestUrl(server, path)
    if (url === "")
        return false
    const request = new XMLHttpRequest()
    request.onreadystatechange = function() {
        if (request.readyState === XMLHttpRequest.DONE && request.status === 200)
            onRecords(records(request.responseText))
    }
    request.open("GET", url)
    request.send()
    return true
}

// "3.1-12-x" gives "3.1" and "12": the first part and the next-to-last one.
function masterTitle(id) {
    const parts = id.split("-")
    return parts.length > 1 ? parts[0] + "\n+" + parts[parts.length - 2] : parts[0]
}

function masterVersion(id) {
    const parts = id.split("-")
    return parts.length > 1 ? parts[0] + "+" + parts[parts.length - 2] : parts[0]
}
