/*
 * Seals named strings with authenticated encryption and keeps them as Base64 text in UserDefault,
 * while the key lives in a file of its own. setSecret() loads or makes the key, encrypts and
 * encodes; getSecret() takes the same steps backwards and gives up at the first that fails. Both
 * go through loadKey(), which keeps the key in memory once it has been read. Temporary buffers
 * that held the key or a decrypted value are wiped after use.
 */
#include "engine/platform/ProtectedStore.h"

#include <sodium.h>

#include <cerrno>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace engine {
namespace {
ProtectedStore* g_instance = nullptr;

constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
}  // namespace

ProtectedStore* ProtectedStore::getInstance() {
    if (!g_instance) g_instance = new ProtectedStore();
    return g_instance;
}

void ProtectedStore::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ProtectedStore::ProtectedStore() {
    // The header gives the array size as a plain number, so this ties it to libsodium's constant.
    static_assert(sizeof key_ == kKeyBytes, "key size");
    if (sodium_init() < 0) engine::log("ProtectedStore: libsodium did not start");
}

// sodium_memzero is used because the compiler may drop an ordinary memset on memory that is about
// to go away.
ProtectedStore::~ProtectedStore() { sodium_memzero(key_, sizeof key_); }

std::string ProtectedStore::keyFilePath() { return FileUtils::getInstance()->getWritablePath() + "ProtectedStore.key"; }

ProtectedStore::KeyState ProtectedStore::loadKey() {
    if (haveKey_) return KeyState::Loaded;
    std::string data;
    // errno has to be read right after the failed read. Only ENOENT counts as absent; a file that
    // exists but cannot be read is Broken.
    if (!FileUtils::readFileAtPath(keyFilePath(), data)) return errno == ENOENT ? KeyState::Absent : KeyState::Broken;
    KeyState state = KeyState::Broken;
    // A key file of 31 or 33 bytes is refused and leaves the state Broken.
    if (data.size() == kKeyBytes) {
        std::copy(data.begin(), data.end(), key_);
        haveKey_ = true;
        state = KeyState::Loaded;
    }
    sodium_memzero(&data[0], data.size());
    return state;
}

// Draws a new key and writes it to disk before it counts as loaded. If the write fails the key is
// wiped and haveKey_ stays false: values sealed under an unsaved key could not be opened after a
// restart.
bool ProtectedStore::makeKey() {
    crypto_aead_xchacha20poly1305_ietf_keygen(key_);
    std::string data(reinterpret_cast<const char*>(key_), kKeyBytes);
    bool ok = FileUtils::writeFileAtomically(keyFilePath(), data, 0600);
    sodium_memzero(&data[0], data.size());
    if (!ok) {
        sodium_memzero(key_, sizeof key_);
        engine::log("ProtectedStore: cannot write the key file %s", keyFilePath().c_str());
        return false;
    }
    haveKey_ = true;
    return true;
}

bool ProtectedStore::setSecret(const std::string& name, const std::string& value) {
    KeyState state = loadKey();
    if (state == KeyState::Broken) engine::log("ProtectedStore: key file %s is broken, making a new key", keyFilePath().c_str());
    // Absent and Broken both lead to a new key. Secrets sealed under an earlier key do not open
    // under the new one.
    if (state != KeyState::Loaded && !makeKey()) return false;

    // Layout: nonce, ciphertext, tag. With a 24-byte nonce and a 16-byte tag, an 8-byte value
    // makes 48 bytes, which is 64 Base64 characters.
    std::vector<unsigned char> sealed(kNonceBytes + value.size() + kTagBytes);
    // The nonce is no secret but must not repeat under one key; it is stored in front because
    // decryption needs it.
    randombytes_buf(sealed.data(), kNonceBytes);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceBytes, &sealedLength, bytes(value), value.size(),
                                               bytes(name), name.size(), nullptr, sealed.data(), key_);
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), kBase64), '\0');
    sodium_bin2base64(&text[0], text.size(), sealed.data(), sealed.size(), kBase64);
    text.resize(text.size() - 1);  // the encoder's closing zero byte
    UserDefault::getInstance()->setStringForKey(storeKey(name), text);
    return true;
}

bool ProtectedStore::getSecret(const std::string& name, std::string& out) {
    out.clear();
    UserDefault* store = UserDefault::getInstance();
    // A name that was never stored fails quietly, before the key file is touched.
    if (!store->hasKey(storeKey(name))) return false;
    std::string text = store->getStringForKey(storeKey(name));

    // No key is made here, since a new one could not open anything already sealed.
    KeyState state = loadKey();
    if (state != KeyState::Loaded) {
        engine::log("ProtectedStore: key file %s is %s, cannot open secret \"%s\"", keyFilePath().c_str(),
                    state == KeyState::Absent ? "missing" : "broken", name.c_str());
        return false;
    }

    std::vector<unsigned char> sealed(text.size() + 1);
    size_t sealedLength = 0;
    // With no end pointer given, libsodium refuses text with anything left over after the Base64.
    // The length test keeps the subtraction below from wrapping: 39 bytes are refused, and 40 are
    // a sealed empty string.
    if (sodium_base642bin(sealed.data(), sealed.size(), text.c_str(), text.size(), nullptr, &sealedLength, nullptr,
                          kBase64) != 0 ||
        sealedLength < kNonceBytes + kTagBytes) {
        engine::log("ProtectedStore: secret \"%s\" is not a sealed value", name.c_str());
        return false;
    }
    std::vector<unsigned char> clear(sealedLength - kNonceBytes - kTagBytes);
    unsigned long long clearLength = 0;
    // The tag is checked against the ciphertext and the name. On failure `out` stays empty, as
    // cleared at the start.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(clear.data(), &clearLength, nullptr, sealed.data() + kNonceBytes,
                                                   sealedLength - kNonceBytes, bytes(name), name.size(), sealed.data(),
                                                   key_) != 0) {
        engine::log("ProtectedStore: secret \"%s\" does not open (altered, or sealed under another key)", name.c_str());
        return false;
    }
    out.assign(reinterpret_cast<const char*>(clear.data()), static_cast<size_t>(clearLength));
    sodium_memzero(clear.data(), clear.size());
    return true;
}

bool ProtectedStore::hasSecret(const std::string& name) const { return UserDefault::getInstance()->hasKey(storeKey(name)); }

// Removes the sealed value only; the key file stays for the other secrets.
void ProtectedStore::deleteSecret(const std::string& name) { UserDefault::getInstance()->deleteValueForKey(storeKey(name)); }

}  // namespace engine
