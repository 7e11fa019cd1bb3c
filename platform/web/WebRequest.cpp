/*
 * Carries one HTTP request from its settings to its result on a curl easy handle. SendWebRequest
 * checks the URL, then Start fills the handle and gives it to the pump, whose polls make curl call
 * the Transfer functions that store headers and body in the request. Each ending passes through
 * Settle: a completed transfer by way of Conclude, an abort or cancellation by way of AbortWith, a
 * refusal directly. Settle frees the handle and records the outcome, and only then does its caller
 * complete the task. Settings are accepted until m_sent is set, and a request can be sent once.
 */
#include "platform/web/WebRequest.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/tasks/Scheduler.h"
#include "platform/web/TransferPump.h"
#include "platform/web/UrlPolicy.h"
#include "platform/web/WWWForm.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <exception>

namespace web {

namespace {

constexpr const char* kAborted = "Request aborted";
// Bytes read from the socket at a time.
constexpr long kReceiveBuffer = 64L << 10;
// Bodies announced larger than this are not reserved up front.
constexpr uint64_t kMaxReserve = uint64_t{64} << 20;

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Spaces, colons and control characters fail, so a name cannot end its header early or begin
// another one.
bool IsTokenChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Returns a view into the caller's text, valid only as long as that text: " a b\r\n" gives "a b".
std::string_view TrimBlanks(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// CURLE_WRITE_ERROR is also what curl reports when a callback returns CURL_WRITEFUNC_ERROR, so a
// failed allocation in OnBody or OnHeader counts as a data processing error. Call it only for
// failures, since the default covers every other code.
WebRequest::Result ResultOf(CURLcode code)
{
    switch (code) {
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
        return WebRequest::Result::DataProcessingError;
    default:
        return WebRequest::Result::ConnectionError;
    }
}

// The detail is curl's error buffer. It is used only for codes without a fixed text, and an empty
// buffer falls back to curl's general description of the code.
std::string ErrorText(CURLcode code, const char* detail)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Unsupported protocol";
    case CURLE_URL_MALFORMAT:
        return "Malformed URL";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
        return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
        return "Unable to complete SSL connection";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return "SSL certificate verification failed";
    case CURLE_GOT_NOTHING:
        return "Empty reply from server";
    case CURLE_PARTIAL_FILE:
        return "Connection closed before the response was complete";
    case CURLE_RECV_ERROR:
        return "Failure receiving data from the server";
    case CURLE_SEND_ERROR:
        return "Failure sending data to the server";
    case CURLE_TOO_MANY_REDIRECTS:
        return "Redirect limit exceeded";
    case CURLE_WEIRD_SERVER_REPLY:
        return "Malformed reply from server";
    case CURLE_BAD_CONTENT_ENCODING:
        return "Cannot decode the response body";
    case CURLE_WRITE_ERROR:
        return "Cannot store the response body";
    case CURLE_OUT_OF_MEMORY:
        return "Out of memory";
    default:
        return std::string("Unknown error: ") +
               (detail != nullptr && *detail != '\0' ? detail : curl_easy_strerror(code));
    }
}

} // namespace

// What lives only while the request is under way.
struct WebRequest::Transfer
{
    CURL* easy = nullptr;
    // curl keeps a pointer to this list and does not copy it, so it must outlive the handle.
    curl_slist* headers = nullptr;
    bool loopbackOnly = false;
    bool refusedAddress = false; // a connection the policy refused was attempted
    uint64_t poll = 0;           // the pump's poll the byte count belongs to
    std::size_t bytesThisPoll = 0;
    // curl may write here until the handle is cleaned up, so it lives beside the handle and not on
    // Start's stack.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The order matters: the handle leaves the pump before it is freed, and the header list goes
    // last because the handle refers to it. Remove does nothing for a handle that was never added,
    // so a half-started request is cleaned up the same way.
    ~Transfer()
    {
        if (easy != nullptr) {
            TransferPump::Instance().Remove(easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept
    {
        auto* request = static_cast<WebRequest*>(user);
        Transfer& transfer = *request->m_transfer;
        TransferPump& pump = TransferPump::Instance();
        // The first piece of body in a new poll starts a fresh allowance.
        if (transfer.poll != pump.PollNumber()) {
            transfer.poll = pump.PollNumber();
            transfer.bytesThisPoll = 0;
        }
        // Tested before anything is stored, because curl delivers the same piece again after a
        // pause and storing it first would duplicate it. The limit may be overshot by one piece:
        // with 120000 bytes counted a piece of 16384 is still taken, making 136384, and the next
        // one pauses.
        if (transfer.bytesThisPoll >= TransferPump::kBytesPerPoll) {
            // NotePaused may allocate. An exception must not travel through curl's C code, so it
            // becomes a transfer error.
            try {
                pump.NotePaused(transfer.easy);
            } catch (...) {
                return CURL_WRITEFUNC_ERROR;
            }
            return CURL_WRITEFUNC_PAUSE;
        }
        try {
            request->m_body.append(data, size * count);
        } catch (...) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.bytesThisPoll += size * count;
        return size * count;
    }

    // curl passes one complete header line per call. Returning any other number than the size
    // received makes it fail the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept
    {
        auto* request = static_cast<WebRequest*>(user);
        try {
            request->OnHeaderLine(std::string_view(data, size * count));
        } catch (...) {
            return CURL_WRITEFUNC_ERROR;
        }
        return size * count;
    }

    // Every connection the request opens comes through here, so a plain-http request (and anything it is
    // redirected to) cannot leave the machine.
    static curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) noexcept
    {
        auto* transfer = static_cast<Transfer*>(user);
        // Tests the resolved address, so a host name that leads off the machine is caught even
        // though its text passed the check.
        if (transfer->loopbackOnly && !UrlPolicy::IsLoopbackAddress(&address->addr)) {
            // curl reports a refused socket as an ordinary connection failure; the flag lets
            // Conclude give the real reason.
            transfer->refusedAddress = true;
            return CURL_SOCKET_BAD;
        }
        // Close-on-exec keeps the connection from being inherited by programs this process starts.
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }
};

std::unique_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WWWForm& form)
{
    std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), "POST"));
    request->m_requestBody = form.data();
    // Set like any other header, so the caller can still replace the content type before sending.
    for (const auto& [name, value] : form.headers()) {
        request->SetRequestHeader(name, value);
    }
    return request;
}

WebRequest::WebRequest(std::string url, std::string method) : m_url(std::move(url)), m_method(std::move(method)) {}

WebRequest::~WebRequest()
{
    if (m_sent && !isDone()) {
        // The task is canceled and not completed, because whoever waits on it could no longer read
        // a result from this object.
        AbortWith(true);
    }
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value)
{
    if (m_sent) {
        throw base::InvalidOperationException("Request headers cannot be set once the request has been sent.");
    }
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
        throw base::ArgumentException("The header name is not a valid HTTP token.", "name");
    }
    // The explicit length 3 makes the NUL part of the search set. A line break in the value would
    // otherwise start a further header.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw base::ArgumentException("The header value must not contain CR, LF or NUL.", "value");
    }
    // Names match without regard to case, and a match replaces only the value: setting
    // "content-type" after "Content-Type" keeps the first spelling and its place.
    for (Header& header : m_requestHeaders) {
        if (SameName(header.first, name)) {
            header.second = std::string(value);
            return;
        }
    }
    m_requestHeaders.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const
{
    for (const Header& header : m_requestHeaders) {
        if (SameName(header.first, name)) {
            return header.second;
        }
    }
    return std::nullopt;
}

// Zero means no time-out, because Start sets curl's limit only for a positive value.
void WebRequest::SetTimeout(int seconds)
{
    if (m_sent) {
        throw base::InvalidOperationException("The time-out cannot be set once the request has been sent.");
    }
    if (seconds < 0) {
        throw base::ArgumentOutOfRangeException("seconds", "The time-out must not be negative.");
    }
    m_timeoutSeconds = seconds;
}

tasks::Task<void> WebRequest::SendWebRequest(tasks::CancellationToken token)
{
    if (!tasks::Scheduler::Main().IsMainThread()) {
        throw base::InvalidOperationException("Web requests are sent from the main thread.");
    }
    if (m_sent) {
        throw base::InvalidOperationException("The request has already been sent.");
    }
    // Set before the first way out, so a request that is canceled or refused below cannot be sent
    // again either.
    m_sent = true;
    tasks::Task<void> task = m_done.GetTask();
    if (token.IsCancellationRequested()) {
        Settle(Result::ConnectionError, kAborted).TrySetCanceled();
        return task;
    }
    UrlPolicy::Verdict verdict = UrlPolicy::Check(m_url);
    if (verdict.refusal) {
        // A refusal completes the task normally; the caller learns of it from the request's result
        // and error.
        Settle(Result::ConnectionError, std::move(*verdict.refusal)).TrySetResult();
        return task;
    }
    Start(verdict.loopbackOnly);
    // Start may already have settled the request, and a registration made then would not be
    // disposed by that Settle.
    if (!isDone() && token.CanBeCanceled()) {
        // The callback holds a bare this. Settle disposes the registration, and the destructor
        // settles a request still under way.
        m_cancelRegistration = token.Register([this] { AbortWith(true); });
    }
    return task;
}

void WebRequest::Start(bool loopbackOnly)
{
    // Allocated on the heap because curl keeps pointers to it and to its error buffer until the
    // handle is freed.
    m_transfer = std::make_unique<Transfer>();
    Transfer& transfer = *m_transfer;
    transfer.loopbackOnly = loopbackOnly;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) {
        // Settle destroys the Transfer, so the reference above is dead from here on.
        Settle(Result::ConnectionError, "Out of memory").TrySetResult();
        return;
    }
    CURL* easy = transfer.easy;
    // curl holds this address for the pump and for the callbacks, so the request must stay where
    // it is while under way.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, m_url.c_str());
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over https never drops to plain http on a redirect.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, loopbackOnly ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kRedirectLimit));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, in addition to the chain check
    // above.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // No proxy from the environment: where a request goes is decided here alone.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    const std::string agent = engine::Application::productName() + "/" + engine::Application::version();
    // curl copies string options such as this one and the URL, so the local string may go out of
    // scope. The post body below is the exception.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    if (m_timeoutSeconds > 0) {
        // Widened to long before multiplying; 30 seconds become 30000 milliseconds.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeoutSeconds) * 1000L);
    }
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::OnOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (m_method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes, since curl then does not measure it
        // as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_requestBody.size()));
        // curl keeps this pointer without copying the bytes, so m_requestBody must not change
        // until the transfer is gone.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_requestBody.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // Without this curl holds larger bodies back for a second waiting for "100 Continue".
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    for (const Header& header : m_requestHeaders) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
        // The list copies the line, so the temporary string can be reused for the next header.
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    // A refused handle was never listed by the pump, so settling here only has to free it. Nothing
    // after this may use easy or transfer.
    if (!TransferPump::Instance().Add(easy)) {
        Settle(Result::ConnectionError, "Unknown error: the request could not be started").TrySetResult();
    }
}

// Does nothing before sending or after the end. Unlike cancellation through the token, the waiting
// task completes normally and the abort shows in the error text.
void WebRequest::Abort()
{
    if (m_sent && !isDone()) {
        AbortWith(false);
    }
}

void WebRequest::AbortWith(bool cancelTask)
{
    // Held in a local because completing the task may run code that destroys this request; no
    // member is touched after that.
    tasks::TaskCompletionSource<void> done = Settle(Result::ConnectionError, kAborted);
    if (cancelTask) {
        done.TrySetCanceled();
    } else {
        done.TrySetResult();
    }
}

tasks::TaskCompletionSource<void> WebRequest::Conclude(int code)
{
    const auto curlCode = static_cast<CURLcode>(code);
    long status = 0;
    // Read before Settle frees the handle. The status stays 0 when no response arrived.
    curl_easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    m_responseCode = status;
    if (curlCode == CURLE_OK) {
        // curl counts any complete response as success, so error statuses are sorted out here.
        // "HTTP/1.1 404 Not Found" becomes the error text as it stands, or "HTTP 404" when no
        // status line was kept; a 304 still counts as success.
        if (status >= 400) {
            std::string line(TrimBlanks(m_statusLine));
            return Settle(Result::ProtocolError, line.empty() ? "HTTP " + std::to_string(status) : std::move(line));
        }
        return Settle(Result::Success, {});
    }
    // Comes before the general mapping, which would describe the refused socket as an unreachable
    // host.
    if (m_transfer->refusedAddress) {
        return Settle(Result::ConnectionError, UrlPolicy::kInsecure);
    }
    // ErrorText builds its own string before Settle runs, so the error buffer is still alive when
    // it is read.
    return Settle(ResultOf(curlCode), ErrorText(curlCode, m_transfer->errorBuffer));
}

// Ends the transfer and records the outcome but leaves the task open: the caller decides whether
// to complete or cancel it, and when. The pump uses this to settle a whole batch before any
// waiting code resumes.
tasks::TaskCompletionSource<void> WebRequest::Settle(Result result, std::string error)
{
    // Destroying the Transfer takes the handle out of the pump, so no callback reaches this
    // request afterwards.
    m_transfer.reset();
    m_cancelRegistration.Dispose();
    m_result = result;
    m_error = std::move(error);
    return m_done;
}

void WebRequest::OnHeaderLine(std::string_view line)
{
    if (line.starts_with("HTTP/")) {
        // A new response begins (after a redirect or an interim "100 Continue"): only the last one counts.
        m_statusLine = std::string(TrimBlanks(line));
        m_responseHeaders.clear();
        m_body.clear();
        m_announcedBytes = 0;
        return;
    }
    // A line that begins with a blank continues the previous header: "a" followed by "  b" is
    // stored as "a b". With no header before it, the line is dropped.
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!m_responseHeaders.empty()) {
            std::string& value = m_responseHeaders.back().second;
            value += ' ';
            value += TrimBlanks(line);
        }
        return;
    }
    const std::size_t colon = line.find(':');
    // Also covers the blank line that closes a header block.
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    // Repeated names are kept as separate entries here and joined only when they are looked up.
    m_responseHeaders.emplace_back(std::string(name), std::string(value));
    if (SameName(name, "Content-Length")) {
        uint64_t length = 0;
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), length);
        // The whole value must be a number that fits. "12x" or an overflowing length leaves the
        // announced size at 0, which means unknown.
        if (failure == std::errc() && end == value.data() + value.size()) {
            m_announcedBytes = length;
            // Only a head start: an announced 1 GiB reserves 64 MiB, and the body grows past that
            // as data arrives. A failed reservation throws and is caught in OnHeader.
            m_body.reserve(static_cast<std::size_t>(std::min(length, kMaxReserve)));
        }
    }
}

// Values of a repeated header are joined in order of arrival, so "a" and "b" give "a, b". An
// absent header gives nothing, while one that is present but empty gives an empty string.
std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const
{
    std::optional<std::string> joined;
    for (const Header& header : m_responseHeaders) {
        if (SameName(header.first, name)) {
            if (joined) {
                *joined += ", ";
                *joined += header.second;
            } else {
                joined = header.second;
            }
        }
    }
    return joined;
}

float WebRequest::downloadProgress() const noexcept
{
    if (isDone()) {
        return 1.0f;
    }
    // Without a usable length there is nothing to divide by, so progress stays at 0 until the
    // request is done.
    if (m_announcedBytes == 0) {
        return 0.0f;
    }
    const double share = static_cast<double>(m_body.size()) / static_cast<double>(m_announcedBytes);
    // The cap reserves 1 for a request that is done: with 2000 of 2000 announced bytes stored but
    // the request not yet settled, this returns 0.999.
    return static_cast<float>(std::min(share, 0.999));
}

} // namespace web
