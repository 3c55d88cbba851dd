/*
 * Makes and damages protobuf messages through reflection, so it needs no code for single message
 * types. Spoil walks down at random from the given message, hands lists to SpoilList, and builds a
 * text of the path as it returns, such as extend_info.items_ary[2].item_ary[0].nums = -1. Put
 * writes the new values and calls Fill for a new part, and Fill calls Put for the fields in it.
 * All draws come from one seeded generator, so a change in their number or order changes what a
 * seed produces.
 */
#include "support/server/mangler.h"

#include <algorithm>
#include <array>

#include "messages/msg.pb.h"

namespace Support {
namespace {

using google::protobuf::Message;

// Put casts these to the field's type: in an int32 field INT64_MAX becomes -1 and INT64_MIN
// becomes 0.
constexpr std::array<int64_t, 10> KLimitNumbers{-1,        -2,        100,           999,       1'000'000,
                                                INT32_MIN, INT32_MAX, INT32_MAX - 1, INT64_MIN, INT64_MAX};
// A hero, a relic, a catalyst, a loot, a chest, three stages, two residents, the first player, two cards and a date.
constexpr std::array<int64_t, 14> KTellingNumbers{1011,    2011, 200020, 300070, 101,      101001,   103004,
                                                  7901001, 1003, 1013,   1014,   10000001, 10000030, 1'736'942'400};
constexpr std::array KOddTexts{"",
                               " ",
                               "Ada",
                               "{0}{9}{",
                               "#{HERO_KILN}#{}#{",
                               "<color=red><size=900>loud",
                               "<quad name=../gold size=40 width=1 /><a href=x>y</a>",
                               "one\ntwo\n\nfour",
                               "星火★\U0001F525",
                               "%s%n'\"\\"};

}  // namespace

std::unique_ptr<Message> NewMessage(Msg::MsgType type) {
    const google::protobuf::FileDescriptor& schema = *Msg::Ping::descriptor()->file();
    // The type's number serves as an index into the messages of the schema file, so their order
    // there must match the enum.
    if (type < 0 || type >= schema.message_type_count()) return nullptr;
    auto& factory = *google::protobuf::MessageFactory::generated_factory();
    return std::unique_ptr<Message>(factory.GetPrototype(schema.message_type(type))->New());
}

std::string Mangler::Spoil(Message& message) {
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    if (type.field_count() == 0) return "nothing";

    // The best of a few draws, since most of a message lies in its parts and lists.
    const Field* field = type.field(Below(type.field_count()));
    // With one part among ten fields, four draws find it in about 34 of 100 cases, where a single
    // draw would in 10.
    for (int draw = 0; draw < 3 && !field->message_type(); ++draw) field = type.field(Below(type.field_count()));

    const google::protobuf::Reflection& reflection = *message.GetReflection();
    if (Below(6) == 0) {
        reflection.ClearField(&message, field);
        return field->name() + " is missing";
    }
    if (field->is_repeated()) return field->name() + SpoilList(message, *field);
    // MutableMessage creates the part when it is absent, so spoiling can also add one.
    if (field->message_type()) return field->name() + "." + Spoil(*reflection.MutableMessage(&message, field));
    return field->name() + " = " + Put(message, *field);
}

std::string Mangler::SpoilList(Message& message, const Field& field) {
    const google::protobuf::Reflection& reflection = *message.GetReflection();
    const int size = reflection.FieldSize(message, &field);
    const int choice = Below(8);
    if (size == 0 || choice == 0) return " gains " + Put(message, field);

    const int index = Below(size);
    const std::string place = "[" + std::to_string(index) + "]";
    if (choice == 1) {
        // The last element takes the free place, so removing b from a, b, c, d leaves a, d, c.
        reflection.SwapElements(&message, &field, index, size - 1);
        reflection.RemoveLast(&message, &field);
        return place + " is missing";
    }
    if (!field.message_type()) {
        // Put appends at index size, and the swap brings the new value into place: a, b, c with x
        // for b goes through a, b, c, x and a, x, c, b to a, x, c.
        const std::string value = Put(message, field);
        reflection.SwapElements(&message, &field, index, size);
        reflection.RemoveLast(&message, &field);
        return place + " = " + value;
    }
    Message& row = *reflection.MutableRepeatedMessage(&message, &field, index);
    // Choices 3 to 7 spoil the row, and only 2 doubles it.
    if (choice > 2) return place + "." + Spoil(row);
    reflection.AddMessage(&message, &field)->CopyFrom(row);
    return place + " comes twice";
}

void Mangler::Fill(Message& message) {
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        // A list gets 0 to 3 entries; a single field is set in four of five cases.
        const int count = field.is_repeated() ? Below(4) : std::min(Below(5), 1);
        for (int made = 0; made < count; ++made) Put(message, field);
    }
}

std::string Mangler::Put(Message& message, const Field& field) {
    using Reflection = google::protobuf::Reflection;
    const Reflection& reflection = *message.GetReflection();
    // Value is deduced from the setter, so that the adder for the same type is picked and the
    // value is cast to it.
    const auto put = [&]<class Value>(void (Reflection::*set)(Message*, const Field*, Value) const, decltype(set) add,
                                      auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, static_cast<Value>(value));
    };

    // Drawn for texts and parts too, though they do not use it. The returned text gives it as
    // drawn, before the cast.
    const int64_t number = AnyNumber();
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: put(&Reflection::SetInt32, &Reflection::AddInt32, number); break;
        case Field::CPPTYPE_INT64: put(&Reflection::SetInt64, &Reflection::AddInt64, number); break;
        case Field::CPPTYPE_FLOAT: put(&Reflection::SetFloat, &Reflection::AddFloat, number); break;
        case Field::CPPTYPE_BOOL: put(&Reflection::SetBool, &Reflection::AddBool, number); break;
        case Field::CPPTYPE_ENUM: put(&Reflection::SetEnumValue, &Reflection::AddEnumValue, number); break;
        case Field::CPPTYPE_STRING: put(&Reflection::SetString, &Reflection::AddString, AnyText()); return "a text";
        case Field::CPPTYPE_MESSAGE:
            Fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                     : *reflection.MutableMessage(&message, &field));
            return "a part";
        default: return "nothing";
    }
    return std::to_string(number);
}

int64_t Mangler::AnyNumber() {
    constexpr int KSmallNumbers = 16;
    switch (Below(3)) {
        case 0: return KLimitNumbers[Below(KLimitNumbers.size())];
        case 1: return KTellingNumbers[Below(KTellingNumbers.size())];
        default: return Below(KSmallNumbers);
    }
}

std::string Mangler::AnyText() {
    constexpr size_t KLongText = 600;
    return Below(10) == 0 ? std::string(KLongText, 'W') : KOddTexts[Below(KOddTexts.size())];
}

}  // namespace Support
