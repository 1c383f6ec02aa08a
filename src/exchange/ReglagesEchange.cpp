#include "exchange/ReglagesEchange.h"

#include "main/Configuration.h"

namespace echange
{

namespace
{
const QString kSection = QStringLiteral("Echange");
}

ReglagesEchange ReglagesEchange::lis(const plateforme::MagasinReglages& m)
{
    auto valeur = [&](const char* cle)
    { return m.lis(principal::kApplicationReglages, kSection, QString::fromLatin1(cle)); };
    ReglagesEchange r;
    r.serveur = valeur("ServeurFtp");
    bool ok = false;
    const int port = valeur("PortFtp").toInt(&ok);
    r.port = ok && port > 0 && port < 65536 ? port : 21;
    r.utilisateur = valeur("UtilisateurFtp");
    r.nonChiffre = valeur("FtpNonChiffre") == QLatin1String("1");
    const int delai = valeur("DelaiFtp").toInt(&ok);
    r.delaiSecondes = ok && delai >= 1 && delai <= 600 ? delai : 60;
    r.Identification = valeur("Identification");
    r.CodeAcces = valeur("CodeAcces");
    r.AmiIdentification = valeur("AmiIdentification");
    r.AmiCodeAcces = valeur("AmiCodeAcces");
    return r;
}

void ReglagesEchange::ecris(plateforme::MagasinReglages& m) const
{
    m.ecris(principal::kApplicationReglages, kSection,
            {{"ServeurFtp", serveur},
             {"PortFtp", QString::number(port)},
             {"UtilisateurFtp", utilisateur},
             {"FtpNonChiffre", nonChiffre ? QStringLiteral("1") : QStringLiteral("0")},
             {"DelaiFtp", QString::number(delaiSecondes)},
             {"Identification", Identification},
             {"CodeAcces", CodeAcces},
             {"AmiIdentification", AmiIdentification},
             {"AmiCodeAcces", AmiCodeAcces}});
}

ParametresFtp ReglagesEchange::parametres(const CoffreSecrets& coffre) const
{
    ParametresFtp p;
    p.serveur = serveur;
    p.port = port;
    p.utilisateur = utilisateur;
    p.motDePasse = coffre.lis(kSecretServeur);
    p.nonChiffre = nonChiffre;
    p.delaiSecondes = delaiSecondes;
    return p;
}

IdentificationEchange ReglagesEchange::compte(const CoffreSecrets& coffre) const
{
    return {Identification, CodeAcces, coffre.lis(kSecretCompte)};
}

IdentificationEchange ReglagesEchange::ami(const CoffreSecrets& coffre) const
{
    return {AmiIdentification, AmiCodeAcces, coffre.lis(kSecretAmi)};
}

} // namespace echange
