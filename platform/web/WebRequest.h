#pragma once
// One HTTP request and its response. A request is made by Get or Post, given headers and a time-out,
// sent once with SendWebRequest and then advanced by the frame loop (see TransferPump): nothing here
// blocks. Main thread only. The addresses a request may reach are UrlPolicy's.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenRegistration.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

class WWWForm;
class TransferPump;

class WebRequest
{
public:
    enum class Result
    {
        InProgress,          // not sent yet, or under way
        Success,             // a response with a status below 400
        ConnectionError,     // no complete response: refused, unreachable, time-out, TLS, aborted, dropped
        ProtocolError,       // a response with a status of 400 or more; its body is kept
        DataProcessingError, // the response arrived but its body could not be decoded or stored
    };

    using Header = std::pair<std::string, std::string>;

    // Redirects followed before the request fails with "Redirect limit exceeded".
    static constexpr int kRedirectLimit = 32;

    // A GET of `url`.
    static std::unique_ptr<WebRequest> Get(std::string url);
    // A POST of the form's encoded fields, with the form's content type (which SetRequestHeader may replace).
    static std::unique_ptr<WebRequest> Post(std::string url, const WWWForm& form);

    // An unfinished request is aborted; a task waiting for it ends cancelled.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const noexcept { return m_url; }
    const std::string& method() const noexcept { return m_method; }

    // Sets a request header, replacing one of the same name (names compare without case). Throws
    // ArgumentException for a name that is not an HTTP token or a value holding CR, LF or NUL, and
    // InvalidOperationException once the request has been sent.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;

    // Seconds of wall-clock time the whole request may take from sending, checked when the frame polls;
    // 0 (the default) waits as long as it takes. Running out ends it with "Request timeout". Throws
    // ArgumentOutOfRangeException when negative, InvalidOperationException once sent.
    int timeout() const noexcept { return m_timeoutSeconds; }
    void SetTimeout(int seconds);

    // Sends the request. The task succeeds once the request is done, whatever its result: read result()
    // then. Cancelling `token` aborts the request and ends the task cancelled. A URL the policy refuses
    // ends the request at once, before anything is sent. Throws InvalidOperationException on a second call
    // or off the main thread.
    [[nodiscard]] tasks::Task<void> SendWebRequest(tasks::CancellationToken token = {});

    // Ends a request under way at once: ConnectionError, "Request aborted"; the task succeeds. Does
    // nothing before sending or once done.
    void Abort();

    bool isDone() const noexcept { return m_result != Result::InProgress; }
    Result result() const noexcept { return m_result; }
    // The status of the last response (after redirects); 0 while none has arrived.
    int64_t responseCode() const noexcept { return m_responseCode; }
    // Why the request failed; empty while under way and on success. A protocol error gives the status
    // line ("HTTP/1.1 500 Internal Server Error").
    const std::string& error() const noexcept { return m_error; }

    // A header of the last response, several of the same name joined by ", "; nothing when absent.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The headers of the last response in the order they arrived.
    const std::vector<Header>& GetResponseHeaders() const noexcept { return m_responseHeaders; }
    // The body as received (decompressed when the server compressed it), so far.
    const std::string& text() const noexcept { return m_body; }
    std::span<const uint8_t> data() const noexcept
    {
        return {reinterpret_cast<const uint8_t*>(m_body.data()), m_body.size()};
    }
    // Body bytes received so far.
    uint64_t downloadedBytes() const noexcept { return m_body.size(); }
    // 1 once done; before, the share of the announced length received so far (below 1), or 0 when the
    // server announced none.
    float downloadProgress() const noexcept;

private:
    friend class TransferPump;
    struct Transfer;

    WebRequest(std::string url, std::string method);

    void Start(bool loopbackOnly);
    // Ends the request: stops its transfer, sets the outcome and answers the source the waiting task
    // listens to, for the caller to complete (the pump completes them only once all are settled).
    tasks::TaskCompletionSource<void> Settle(Result result, std::string error);
    // The pump's word that the transfer ended with the given curl code.
    tasks::TaskCompletionSource<void> Conclude(int code);
    void AbortWith(bool cancelTask);
    // One line of a response header block, from the transfer.
    void OnHeaderLine(std::string_view line);

    std::string m_url;
    std::string m_method;
    std::vector<Header> m_requestHeaders;
    std::string m_requestBody;
    int m_timeoutSeconds = 0;
    bool m_sent = false;

    std::unique_ptr<Transfer> m_transfer;
    tasks::TaskCompletionSource<void> m_done;
    tasks::CancellationTokenRegistration m_cancelRegistration;

    Result m_result = Result::InProgress;
    int64_t m_responseCode = 0;
    std::string m_error;
    std::string m_statusLine;
    std::vector<Header> m_responseHeaders;
    std::string m_body;
    uint64_t m_announcedBytes = 0;
};

} // namespace web
