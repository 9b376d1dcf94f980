// Reads the promotion feed's reply in one pass of nlohmann-json's SAX parser, bounded in depth
// and in the number of entries it keeps.
#include "promo/FeedReply.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Builds the records while the parser walks the body, so nothing is ever held as a document:
// the cost is one pass over the bytes whatever their shape. Returning false stops the parse.
class FeedReader : public nlohmann::json_sax<json> {
  public:
    FeedContents received;
    size_t entriesLeftOut = 0;

    bool null() override { return scalar(Scalar::null); }
    bool boolean(bool) override { return scalar(Scalar::other); }
    bool number_integer(number_integer_t) override { return scalar(Scalar::other); }
    bool number_unsigned(number_unsigned_t) override { return scalar(Scalar::other); }
    bool number_float(number_float_t, const string_t&) override { return scalar(Scalar::other); }
    bool binary(binary_t&) override { return scalar(Scalar::other); }
    bool string(string_t& text) override {
        if (skipping_ == 0 && target_ != nullptr) *target_ = std::move(text);
        target_ = nullptr;
        return scalar(Scalar::text);
    }

    bool start_object(std::size_t) override { return open(Container::object); }
    bool start_array(std::size_t) override { return open(Container::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        target_ = nullptr;
        expected_ = Expect::skip;
        if (skipping_ > 0) return true;
        if (depth_ == 1) {  // a member of the reply object
            if (name == "message") {
                received.message.clear();  // a member given twice: the last one counts
                target_ = &received.message;
                expected_ = Expect::text;
            } else if (name == "data") {
                received.data.clear();
                entriesLeftOut = 0;
                expected_ = Expect::entries;
            }
        } else if (depth_ == 3 && entry_ != nullptr) {  // a member of a kept entry
            std::string* field = name == "name"           ? &entry_->name
                                 : name == "package_name" ? &entry_->packageName
                                 : name == "file"         ? &entry_->file
                                 : name == "ios_app"      ? &entry_->iosApp
                                                          : nullptr;
            if (field != nullptr) {
                field->clear();
                target_ = field;
                expected_ = Expect::text;
            }
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    enum class Scalar { null, text, other };
    enum class Container { object, array };
    // What the value after the current key must be. `skip`: anything, it is not read.
    enum class Expect { skip, text, entries };

    bool scalar(Scalar kind) {
        if (skipping_ > 0) return true;
        if (depth_ == 0) return false;      // the body must be an object
        if (inData()) return countEntry();  // an entry must be an object, unless past the cap
        const Expect expected = expected_;
        expected_ = Expect::skip;
        target_ = nullptr;
        if (kind == Scalar::null) return true;  // a null member reads as empty
        if (expected == Expect::text) return kind == Scalar::text;
        if (expected == Expect::entries) return false;
        return true;
    }

    bool open(Container kind) {
        if (depth_ >= kMaxFeedDepth) return false;
        ++depth_;
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        if (depth_ == 1) return kind == Container::object;
        if (inDataAt(depth_ - 1)) {  // one entry of "data"
            if (kind != Container::object) return false;
            if (countEntry()) {
                skipping_ = 1;  // over the cap: walked over, not read
                return true;
            }
            received.data.emplace_back();
            entry_ = &received.data.back();
            return true;
        }
        const Expect expected = expected_;
        expected_ = Expect::skip;
        target_ = nullptr;
        if (expected == Expect::entries) {
            if (kind != Container::array) return false;
            dataDepth_ = depth_;
            return true;
        }
        if (expected == Expect::text) return false;
        skipping_ = 1;  // an ignored member, or anything inside an entry's member
        return true;
    }

    bool close() {
        if (skipping_ > 0) --skipping_;
        if (depth_ == dataDepth_) dataDepth_ = 0;
        if (entry_ != nullptr && depth_ == 3) entry_ = nullptr;
        --depth_;
        expected_ = Expect::skip;
        return true;
    }

    bool inData() const { return inDataAt(depth_); }
    bool inDataAt(int depth) const { return dataDepth_ != 0 && depth == dataDepth_; }

    // Counts one more entry; true when it is past the cap and not to be read.
    bool countEntry() {
        if (received.data.size() < kMaxFeedEntries) return false;
        ++entriesLeftOut;
        return true;
    }

    int depth_ = 0;      // objects and arrays open around the parser's position
    int skipping_ = 0;   // > 0 while inside a value that is not read
    int dataDepth_ = 0;  // the depth inside the "data" array, 0 when not inside it
    Expect expected_ = Expect::skip;
    std::string* target_ = nullptr;  // where the next string value goes
    FeedEntry* entry_ = nullptr;     // the entry being read
};

}  // namespace

std::optional<FeedContents> parseFeedReply(std::string_view body, size_t* entriesLeftOut) {
    FeedReader reader;
    const bool ok = json::sax_parse(body.begin(), body.end(), &reader, json::input_format_t::json,
                                    /*strict=*/true);
    if (!ok) return std::nullopt;
    if (entriesLeftOut != nullptr) *entriesLeftOut = reader.entriesLeftOut;
    return std::move(reader.received);
}
