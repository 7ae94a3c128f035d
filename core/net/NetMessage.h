// One message of the game-server protocol: a numeric id and up to 30 text fields.
//
// Outgoing wire text: "!^^!" id "@" fields joined by "&" "$$", sent with its terminating zero
// byte; in the encryption mode "1" the wire text is that text enciphered (XXTEA, then Base64), in
// the mode "9" the same with every "+" and "/" of the Base64 text escaped as "%2b" and "%2f".
// Incoming text: id "@" fields joined by "&", enciphered in the mode "1".
//
// Messages are fixed-size records with inline storage, used as local objects: building, parsing
// and splitting never touch the heap. Limits: at most 30 fields; a field, the message text and the
// whole wire text are each shorter than 1024 bytes. The fields lie one after another, each ended
// by a zero byte, in one store of room for 30 fields at their limit; a new message clears nothing
// but its counts, and a parse writes only the bytes of the text, so the connection's per-message
// cost follows the text's length, not the record's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum MessageType {
    MessageTypeText = 0,  // every message of the protocol
};

class NetMessage {
public:
    static constexpr unsigned kMaxObjects = 30;
    static constexpr size_t kTextSize = 1024;  // every text buffer, its terminating zero included
    static constexpr uint32_t kUnsetID = 0xffffffffu;
    using Slots = char[kMaxObjects][kTextSize];

    // Type 0, id unset, empty text, no fields.
    NetMessage() : type_(MessageTypeText), id_(kUnsetID), count_(0), fieldsEnd_(0) { data_[0] = '\0'; }
    ~NetMessage() = default;  // deliberately not virtual: a plain value class

    virtual MessageType getmMessageType() const;
    virtual void setmMessageType(MessageType type);

    // Field text to number. A null or non-numeric text gives 0; integers beyond the range of int
    // give the nearest end of it, and doubles beyond the range of float give an infinity.
    static int stringToInteger(const char* text);
    static float stringToFloat(const char* text);
    static double stringToDouble(const char* text);
    static bool stringToBool(const char* text);
    static uint8_t stringToByte(const char* text);

    // Building an outgoing message.
    void setMessageID(uint32_t id);
    // Appends a field. Returns false and changes nothing when 30 fields are present or the text is
    // 1024 bytes or longer (a null text is refused too).
    bool addObject(const char* text);
    bool addObject(const std::string& text);
    // Builds the wire text into the text buffer for the stored encryption mode. Returns 0 and
    // builds nothing (the buffer keeps its content) when the id is unset or when the wire text
    // would be 1024 bytes or longer (with a log line); else 1.
    int createPackage();
    // The text buffer: the wire text after createPackage, the text after the first "@" after
    // parsing a received text, the split text after a field split.
    const char* getMessageData() const;
    // Bytes to send: the wire text's length plus its terminating zero byte.
    int getLength() const;

    // Reading received messages and splitting fields. Every parse keeps to the limits: a text of
    // 1024 bytes or more, one that would give more than 30 fields, or (for the first form) one
    // with a second id separator is refused whole with a log line; the message is then left as it
    // was and false is returned. Separators are compared as bytes.

    // Splits a received text: the part before the first `idSeparator` is the id (atoi of it; the
    // whole text when the separator is missing), the part after it becomes the message text and is
    // cut at every `fieldSeparator` into fields. The connection passes '@' and '&'.
    bool parseMessage(const char* text, char idSeparator, char fieldSeparator);
    // Sets the id to atoi(idText), then as the form with a numeric id.
    bool parseMessage(const char* idText, const char* text, char separator);
    // Sets the id, keeps the text as the message text and cuts it at every separator into fields,
    // replacing earlier ones. The games split nested lists with it: parseMessage(-1, field, ';').
    bool parseMessage(int id, const char* text, char separator);

    // The path of a received text, as the connection hands it over (terminating zero removed):
    // deciphered when the stored encryption mode is exactly "1" (a text that fails to decipher
    // becomes "false_false", which parses as id 0 with one empty field), then parsed with '@' and
    // '&' into this message, whose type is set to 0. A text of 1024 bytes or more, or one that
    // breaks the limits above, is dropped with a log line and false is returned: the connection
    // then delivers nothing for it.
    bool parseReceived(const char* text, size_t length);
    // The same with the encryption mode given: deciphered when `enciphered` (the connection reads
    // the mode once per poll).
    bool parseReceived(const char* text, size_t length, bool enciphered);
    // Whether the stored encryption mode is the one received texts are deciphered in ("1").
    static bool receivedTextsEnciphered();

    // Cuts the text at every separator into consecutive slots, each piece ended by a zero byte:
    // the number of pieces is the number of separators plus 1 (empty pieces count). Returns that
    // number, or -1 and writes nothing when the text is 1024 bytes or longer or has more than 30
    // pieces.
    static int split(Slots& slots, const char* text, char separator);

    uint32_t getMessageID() const { return id_; }
    unsigned getObjcetCount() const { return count_; }
    // The text of field i; the empty text for any i at or above the field count.
    const char* getObject(int i) const;

    void setMessageType(MessageType type) { type_ = type; }

private:
    // Cuts a text within the limits into `count` fields that end at the offsets `ends` (the last
    // one ends the text); the text buffer shows it joined by `separator` again when it is asked for.
    void keepAndCut(const char* text, const uint16_t* ends, unsigned count, char separator);
    // Writes the text of the last parse into the text buffer, if it is not there yet.
    void showParsedText() const;
    bool parseText(const char* text, size_t length, char idSeparator, char fieldSeparator);
    bool splitText(uint32_t id, const char* text, char separator);
    // Writes the plain wire text, whose length the caller has checked, and its zero byte.
    void writePlain(char* out, const char* idText, size_t idLength) const;

    MessageType type_;
    uint32_t id_;
    uint32_t count_;
    uint32_t fieldsEnd_;               // bytes of `fields_` in use
    uint16_t starts_[kMaxObjects];     // where field i begins in `fields_`
    // After a parse the text buffer is written only when it is read: until then it is the first
    // `parsedCount_` fields joined by `parsedSeparator_`.
    mutable bool parsedPending_ = false;
    char parsedSeparator_ = '\0';
    uint16_t parsedCount_ = 0;
    mutable char data_[kTextSize];
    char fields_[kMaxObjects * kTextSize];
};
