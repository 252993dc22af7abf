#include "platform/secrets/Secrets.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"

#include <QFile>

#include <sodium.h>

namespace torvi::secrets {
namespace {

constexpr QLatin1String marker("{secretbox}");

QString keyPath()
{
    return files::resolve(files::hostFolder() + "user/torvirobo.key");
}

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void startLibrary()
{
    if (sodium_init() < 0)
        throw Error("Impossibile inizializzare la protezione delle password");
}

QByteArray randomBytes(qsizetype count)
{
    startLibrary();
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

QByteArray readKey()
{
    startLibrary();
    const QByteArray key = files::read(keyPath());
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Error(text::format("Il file della chiave \"%s\" è danneggiato", keyPath()));
    return key;
}

} // namespace

void ensureKey()
{
    if (TFile::Exists(keyPath()))
        return;
    files::makeFolders(files::folderOf(keyPath()));
    QFile file(keyPath());
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(randomBytes(crypto_secretbox_KEYBYTES)) < 0 || !file.flush())
        throw Error(text::format("Impossibile creare il file della chiave \"%s\"", keyPath()));
}

QString protect(const QString& password)
{
    if (password.isEmpty())
        return {};
    ensureKey();
    QByteArray key = readKey();
    QByteArray clear = password.toUtf8();
    QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    QByteArray sealed(clear.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(raw(sealed), raw(clear), clear.size(), raw(nonce), raw(key));
    return marker + QString::fromLatin1((nonce + sealed).toBase64());
}

QString reveal(const QString& stored)
{
    if (!isProtected(stored))
        return stored;
    const QByteArray packed = QByteArray::fromBase64(stored.sliced(marker.size()).toLatin1());
    QByteArray key = readKey();
    QByteArray nonce = packed.left(crypto_secretbox_NONCEBYTES);
    QByteArray sealed = packed.mid(crypto_secretbox_NONCEBYTES);
    QByteArray clear(std::max<qsizetype>(0, sealed.size() - crypto_secretbox_MACBYTES), '\0');
    if (clear.isEmpty() ||
        crypto_secretbox_open_easy(raw(clear), raw(sealed), sealed.size(), raw(nonce), raw(key)) != 0)
        throw Error("La password memorizzata non è leggibile su questa installazione: inserirla di nuovo");
    return QString::fromUtf8(clear);
}

bool isProtected(const QString& stored)
{
    return stored.startsWith(marker);
}

} // namespace torvi::secrets
