/*
 * Turns .proto text into descriptors in stages: the tokenizer and parser fill a
 * FileDescriptorProto, which is then named and built into the shared pool. One Errors object
 * listens throughout, so a failure at either stage has its details in one text. The lookups read
 * that same pool until Clear replaces it.
 */
#include "vantel/hotupdate/ProtoSchema.h"

#include "vantel/core/Logger.h"

#include <google/protobuf/compiler/parser.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

namespace ProtoBuf {

namespace {

namespace pb = google::protobuf;

// Gives out the owning pointer itself so that Clear can swap the pool; it is never null, as a new
// pool takes the old one's place.
std::unique_ptr<pb::DescriptorPool>& ThePool()
{
    static std::unique_ptr<pb::DescriptorPool> pool = std::make_unique<pb::DescriptorPool>();
    return pool;
}

// Collects the messages of the tokenizer, the parser and the pool into one text.
class Errors final : public pb::io::ErrorCollector, public pb::DescriptorPool::ErrorCollector
{
public:
    void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override
    {
        // Positions arrive counted from zero, so an error at the very start reads "1:1".
        Append(std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + message);
    }
    void AddError(const std::string& filename, const std::string& element_name, const pb::Message*, ErrorLocation,
                  const std::string& message) override
    {
        Append(filename + ": " + element_name + ": " + message);
    }

    const std::string& text() const noexcept { return m_text; }

private:
    void Append(const std::string& line)
    {
        if (!m_text.empty()) {
            m_text += "; ";
        }
        m_text += line;
    }

    std::string m_text;
};

} // namespace

bool ProtoSchema::Parse(const std::string& fileName, std::string_view text)
{
    Errors errors;
    pb::io::ArrayInputStream input(text.data(), static_cast<int>(text.size()));
    pb::io::Tokenizer tokenizer(&input, &errors);
    pb::compiler::Parser parser;
    parser.RecordErrorsTo(&errors);
    pb::FileDescriptorProto file;
    // The collected text is tested too, so an error noted by the tokenizer alone also rejects the
    // file.
    if (!parser.Parse(&tokenizer, &file) || !errors.text().empty()) {
        QX::Vantel::Logger::Error("The protobuf schema '" + fileName + "' does not parse: " + errors.text());
        return false;
    }
    // The parser leaves the name unset, and it is this name that later files must use to import
    // this one.
    file.set_name(fileName);
    // The pool accepts an identical file a second time, so this check is what makes every repeated
    // name fail.
    if (ThePool()->FindFileByName(fileName) != nullptr) {
        QX::Vantel::Logger::Error("The protobuf schema '" + fileName + "' was added already.");
        return false;
    }
    if (ThePool()->BuildFileCollectingErrors(file, &errors) == nullptr) {
        QX::Vantel::Logger::Error("The protobuf schema '" + fileName + "' does not build: " + errors.text());
        return false;
    }
    return true;
}

const pb::Descriptor* ProtoSchema::FindMessage(std::string_view fullName)
{
    return ThePool()->FindMessageTypeByName(std::string(fullName));
}

// An unknown message and one without fields give the same empty list. The names are copies and
// outlast Clear.
std::vector<std::string> ProtoSchema::FieldNames(std::string_view messageFullName)
{
    std::vector<std::string> names;
    if (const pb::Descriptor* message = FindMessage(messageFullName)) {
        for (int i = 0; i < message->field_count(); ++i) {
            names.push_back(message->field(i)->name());
        }
    }
    return names;
}

void ProtoSchema::Clear()
{
    // The old pool is destroyed with its descriptors, so nothing obtained from FindMessage or Pool
    // may be kept across this call.
    ThePool() = std::make_unique<pb::DescriptorPool>();
}

const pb::DescriptorPool& ProtoSchema::Pool()
{
    return *ThePool();
}

} // namespace ProtoBuf
