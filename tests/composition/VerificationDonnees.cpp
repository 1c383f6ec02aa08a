#include "VerificationDonnees.h"

#include "platform/db/Recordset.h"
#include "shared/TablesNoms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVariantMap>
#include <algorithm>

namespace
{

using Lignes = QVector<QVariantMap>;

Lignes Lit(plateforme::BaseDonnees& base, const QString& table, QStringList& fautes)
{
    auto ouvert = plateforme::Recordset::ouvre(base, table);
    if (!ouvert)
    {
        fautes << QStringLiteral("%1 : table illisible").arg(table);
        return {};
    }
    plateforme::Recordset& r = ouvert.valeur();
    Lignes lignes;
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
    {
        QVariantMap ligne;
        for (const QString& champ : r.champs())
            ligne.insert(champ.toLower(), r.Fields(champ));
        lignes.append(ligne);
    }
    return lignes;
}

QString Texte(const QVariantMap& ligne, const char* champ)
{
    const QVariant v = ligne.value(QString::fromUtf8(champ).toLower());
    return v.isNull() ? QString() : v.toString();
}

// Chaque « % » ouvre ou ferme une marque %n% d'un astre de 1 à 114.
bool MarquesValides(const QString& texte)
{
    static const QRegularExpression marque(QStringLiteral("%([0-9]{1,3})%"));
    QString reste = texte;
    auto it = marque.globalMatch(texte);
    while (it.hasNext())
    {
        const auto m = it.next();
        const int n = m.captured(1).toInt();
        if (n < 1 || n > 114)
            return false;
    }
    reste.remove(marque);
    return !reste.contains(u'%');
}

// Une liste d'assistants : groupements séparés par « ; », références %n% séparées par « , ».
bool ListeAssistantsValide(const QString& liste)
{
    static const QRegularExpression forme(
        QStringLiteral("^%([0-9]{1,3})%(,%[0-9]{1,3}%)*(;%[0-9]{1,3}%(,%[0-9]{1,3}%)*)*$"));
    return forme.match(liste).hasMatch() && MarquesValides(liste);
}

void VerifieTexte(QStringList& fautes, const QString& ou, const QString& texte, QSet<QString>& vus,
                  bool marquesPermises = true)
{
    if (texte.trimmed().isEmpty())
    {
        fautes << ou + QStringLiteral(" : texte vide");
        return;
    }
    if (marquesPermises ? !MarquesValides(texte) : texte.contains(u'%'))
        fautes << ou + QStringLiteral(" : « % » isolé ou marque d'astre invalide");
    if (vus.contains(texte.trimmed()))
        fautes << ou + QStringLiteral(" : texte en double");
    vus.insert(texte.trimmed());
}

void VerifieAspects(plateforme::BaseDonnees& base, QStringList& fautes)
{
    const Lignes aspects = Lit(base, QStringLiteral("ASPECTS"), fautes);
    QSet<QString> textes;
    QSet<QString> blocsFinis;
    QString blocCourant;
    QHash<int, QSet<int>> numerosFixes;
    for (int i = 0; i < aspects.size(); ++i)
    {
        const QVariantMap& a = aspects[i];
        const int sorte = a.value(QStringLiteral("typeaspect")).toInt();
        const QString ou = QStringLiteral("ASPECTS ligne %1 (sorte %2)").arg(i + 1).arg(sorte);
        const QString combinaison = Texte(a, "combinaison");
        QString bloc;
        if (sorte == 1 || sorte == 2)
        {
            const QString secteur = combinaison.section(u',', 0, 0);
            if (!QRegularExpression(QStringLiteral("^S([1-9]|1[0-3])$")).match(secteur).hasMatch())
                fautes << ou + QStringLiteral(" : combinaison sans code de secteur");
            bloc = QStringLiteral("%1/%2").arg(sorte).arg(secteur);
        }
        else if (sorte == 3 || sorte == 100)
        {
            if (combinaison.isEmpty())
                fautes << ou + QStringLiteral(" : combinaison vide");
            bloc = QString::number(sorte);
        }
        else
            bloc = QString::number(sorte);
        // Les parcours s'arrêtent au premier changement de sorte ou de secteur.
        if (bloc != blocCourant)
        {
            if (blocsFinis.contains(bloc) && (sorte == 1 || sorte == 2 || sorte == 3))
                fautes << ou + QStringLiteral(" : règles de la sorte et du secteur séparées des précédentes");
            blocsFinis.insert(blocCourant);
            blocCourant = bloc;
        }
        if (sorte == 1 || sorte == 2 || sorte == 3)
            for (const QString& numero : Texte(a, "Exclusion").split(u',', Qt::SkipEmptyParts))
                if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(numero.trimmed()).hasMatch())
                    fautes << ou + QStringLiteral(" : exclusion « %1 » qui n'est pas un numéro").arg(numero);
        if (sorte < 0)
        {
            const int numero = a.value(QStringLiteral("numaspect")).toInt();
            if (numerosFixes[sorte].contains(numero))
                fautes << ou + QStringLiteral(" : numéro %1 en double").arg(numero);
            numerosFixes[sorte].insert(numero);
        }
        VerifieTexte(fautes, ou, Texte(a, "Description"), textes, sorte > 0);
    }
    QHash<int, int> attendus{{-1, 5}, {-11, 1}, {-12, 1}};
    for (int sorte = -10; sorte <= -2; ++sorte)
        attendus.insert(sorte, 6);
    for (auto it = attendus.cbegin(); it != attendus.cend(); ++it)
        for (int numero = 0; numero < it.value(); ++numero)
            if (!numerosFixes[it.key()].contains(numero))
                fautes << QStringLiteral("ASPECTS : texte de sorte %1 et de numéro %2 absent")
                              .arg(it.key())
                              .arg(numero);
}

void VerifieGroupes(plateforme::BaseDonnees& base, QStringList& fautes, QSet<QString>& codes)
{
    const Lignes groupes = Lit(base, QStringLiteral("GROUPES"), fautes);
    const Lignes dispositions = Lit(base, QStringLiteral("TYPEDISPO"), fautes);
    if (groupes.size() != 35)
        fautes << QStringLiteral("GROUPES : %1 groupes au lieu de 35").arg(groupes.size());
    if (dispositions.size() != 11)
        fautes << QStringLiteral("TYPEDISPO : %1 dispositions au lieu de 11").arg(dispositions.size());
    QSet<QString> textes;
    QSet<QString> noms;
    static const QRegularExpression liste(QStringLiteral("^A[0-9]{1,3}(,A[0-9]{1,3})*$"));
    for (int k = 1; k <= groupes.size(); ++k)
    {
        const QVariantMap& g = groupes[k - 1];
        const QString ou = QStringLiteral("GROUPES ligne %1").arg(k);
        if (g.value(QStringLiteral("numordre")).toInt() != k)
            fautes << ou + QStringLiteral(" : numordre %1").arg(g.value(QStringLiteral("numordre")).toInt());
        const QString code = Texte(g, "numgroupe");
        if (code.isEmpty() || codes.contains(code))
            fautes << ou + QStringLiteral(" : code « %1 » vide ou en double").arg(code);
        codes.insert(code);
        const QString astres = Texte(g, "listeAstres");
        bool listeValide = liste.match(astres).hasMatch();
        for (const QString& a : astres.split(u','))
            listeValide = listeValide && a.mid(1).toInt() >= 1 && a.mid(1).toInt() <= 114;
        if (!listeValide)
            fautes << ou + QStringLiteral(" : liste d'astres « %1 » mal formée").arg(astres);
        const QString nom = Texte(g, "Nom");
        if (nom.trimmed().isEmpty() || noms.contains(nom))
            fautes << ou + QStringLiteral(" : nom vide ou en double");
        noms.insert(nom);
        VerifieTexte(fautes, ou, Texte(g, "Description"), textes);
        if (!Texte(g, "DescripMeta").isNull())
            VerifieTexte(fautes, ou + QStringLiteral(" (aspects métaphysiques)"), Texte(g, "DescripMeta"),
                         textes);
        if (k <= 9 && Texte(g, "DescripMeta").isNull())
            fautes << ou + QStringLiteral(" : profil sans aspects métaphysiques");
    }
    for (const QVariantMap& d : dispositions)
    {
        const QString nom = Texte(d, "TYPEDISPO").trimmed();
        if (nom.isEmpty() || noms.contains(nom))
            fautes << QStringLiteral("TYPEDISPO : « %1 » vide ou en double").arg(nom);
        noms.insert(nom);
    }
}

void VerifieAstres(plateforme::BaseDonnees& base, QStringList& fautes, const QSet<QString>& codes)
{
    const Lignes astres = Lit(base, QStringLiteral("ASTRES"), fautes);
    const Lignes groupes = Lit(base, QStringLiteral("GROUPES"), fautes);
    QSet<QString> dispositions;
    for (const QVariantMap& d : Lit(base, QStringLiteral("TYPEDISPO"), fautes))
        dispositions.insert(Texte(d, "TYPEDISPO").trimmed());
    QHash<QString, QStringList> membres;
    for (const QVariantMap& g : groupes)
        membres.insert(Texte(g, "numgroupe"), Texte(g, "listeAstres").split(u','));
    const QStringList elements{QStringLiteral("Eau"), QStringLiteral("Bois"), QStringLiteral("Feu"),
                               QStringLiteral("Terre"), QStringLiteral("Métal")};
    for (int n = 1; n <= astres.size(); ++n)
    {
        const QVariantMap& a = astres[n - 1];
        const QString ou = QStringLiteral("ASTRES %1").arg(n);
        if (elements.indexOf(Texte(a, "Element")) + 1 != a.value(QStringLiteral("numelem")).toInt())
            fautes << ou + QStringLiteral(" : numelem %1 et Élément « %2 » en désaccord")
                               .arg(a.value(QStringLiteral("numelem")).toInt())
                               .arg(Texte(a, "Element"));
        for (const char* champ : {"GRP1", "GRP2", "GRP3"})
        {
            const QString code = Texte(a, champ).trimmed();
            if (code.isEmpty())
                continue;
            if (!codes.contains(code))
                fautes << ou + QStringLiteral(" : groupe « %1 » inconnu").arg(code);
            else if (!membres.value(code).contains(QStringLiteral("A%1").arg(n)))
                fautes << ou + QStringLiteral(" : absent de la liste de son groupe %1").arg(code);
        }
        if (!dispositions.contains(Texte(a, "TYPEDISPO").trimmed()))
            fautes << ou + QStringLiteral(" : disposition « %1 » inconnue").arg(Texte(a, "TYPEDISPO"));
        for (const char* champ : {"AssistantsAttitresPrivilegies", "AssistantsAttitres", "AssistantsCommuns",
                                  "AssistantsCollectifs"})
            if (!Texte(a, champ).isNull() && !ListeAssistantsValide(Texte(a, champ)))
                fautes << ou + QStringLiteral(" : liste %1 mal formée").arg(QString::fromUtf8(champ));
        for (const char* champ : {"Decription", "DescMeta", "PartieCorps", "Aliments", "Objets"})
            if (!MarquesValides(Texte(a, champ)))
                fautes << ou + QStringLiteral(" : « % » isolé dans %1").arg(QString::fromUtf8(champ));
        if (Texte(a, "Decription").trimmed().isEmpty())
            fautes << ou + QStringLiteral(" : description vide");
    }
}

void VerifieSecteurs(plateforme::BaseDonnees& base, QStringList& fautes)
{
    const Lignes secteurs = Lit(base, QStringLiteral("SECTEUR"), fautes);
    if (secteurs.size() != 13)
        fautes << QStringLiteral("SECTEUR : %1 lignes au lieu de 13").arg(secteurs.size());
    const TablesNoms noms = TablesNoms::standard();
    QSet<QString> textes;
    for (int k = 1; k <= secteurs.size(); ++k)
    {
        const QVariantMap& s = secteurs[k - 1];
        const QString ou = QStringLiteral("SECTEUR ligne %1").arg(k);
        if (s.value(QStringLiteral("numéro")).toInt() != k)
            fautes << ou + QStringLiteral(" : Numéro %1").arg(s.value(QStringLiteral("numéro")).toInt());
        const QString attendu = k <= 12 ? noms.NomsPalais(k) : QStringLiteral("Maturité");
        if (Texte(s, "Nom") != attendu)
            fautes << ou + QStringLiteral(" : nom « %1 » au lieu de « %2 »").arg(Texte(s, "Nom"), attendu);
        VerifieTexte(fautes, ou, Texte(s, "Description"), textes);
    }
}

void VerifieElements(plateforme::BaseDonnees& base, QStringList& fautes)
{
    const Lignes elements = Lit(base, QStringLiteral("ELEMENTS"), fautes);
    QSet<QString> textes;
    int premier = -1;
    QHash<int, int> parSorte;
    for (int i = 0; i < elements.size(); ++i)
    {
        const int sorte = elements[i].value(QStringLiteral("typeenergie")).toInt();
        parSorte[sorte] += 1;
        if (sorte == 1 && premier < 0)
            premier = i;
        if (sorte >= 1 && sorte <= 3)
            VerifieTexte(fautes, QStringLiteral("ELEMENTS ligne %1").arg(i + 1),
                         Texte(elements[i], "Description"), textes);
    }
    // Le chapitre des éléments lit la première ligne de sorte 1 et les quatre suivantes.
    for (int i = 0; i < 5; ++i)
        if (premier < 0 || premier + i >= elements.size() ||
            elements[premier + i].value(QStringLiteral("typeenergie")).toInt() != 1)
        {
            fautes << QStringLiteral("ELEMENTS : les cinq éléments ne se suivent pas");
            break;
        }
    // Énergies et troncs, quand la table les porte : complets.
    if (parSorte.value(2) > 0)
    {
        QSet<int> energies, carences;
        for (const QVariantMap& e : elements)
            if (e.value(QStringLiteral("typeenergie")).toInt() == 2)
            {
                energies.insert(e.value(QStringLiteral("numenergie")).toInt());
                carences.insert(e.value(QStringLiteral("numcarence")).toInt());
                if (Texte(e, "Carence").trimmed().isEmpty() || Texte(e, "Element").trimmed().isEmpty() ||
                    Texte(e, "DescriptionCarence").trimmed().isEmpty())
                    fautes << QStringLiteral("ELEMENTS : énergie %1 incomplète")
                                  .arg(e.value(QStringLiteral("numenergie")).toInt());
            }
        if (parSorte.value(2) != 12 || energies.size() != 12 || carences.size() != 12 ||
            !energies.contains(1) || !energies.contains(12) || !carences.contains(1) ||
            !carences.contains(12))
            fautes << QStringLiteral("ELEMENTS : les douze énergies ou leurs carences ne sont pas toutes là");
    }
    if (parSorte.value(3) > 0)
    {
        const QStringList troncs{QStringLiteral("GIAP"), QStringLiteral("AT"),  QStringLiteral("BINH"),
                                 QStringLiteral("DINH"), QStringLiteral("MAU"), QStringLiteral("KY"),
                                 QStringLiteral("CANH"), QStringLiteral("TAN"), QStringLiteral("NHAM"),
                                 QStringLiteral("QUY")};
        QSet<QString> vus;
        for (const QVariantMap& e : elements)
            if (e.value(QStringLiteral("typeenergie")).toInt() == 3)
            {
                const QString tronc = Texte(e, "Carence").trimmed().toUpper();
                const int rang = troncs.indexOf(tronc);
                // Les troncs vont par deux : 1 et 2 au Bois, 3 et 4 au Feu…
                if (rang < 0 || (e.value(QStringLiteral("numenergie")).toInt() + 1) / 2 != rang / 2 + 1)
                    fautes << QStringLiteral("ELEMENTS : tronc « %1 » mal rangé").arg(tronc);
                vus.insert(tronc);
            }
        if (vus.size() != 10 || parSorte.value(3) != 10)
            fautes << QStringLiteral("ELEMENTS : les dix troncs ne sont pas tous là");
    }
    // Les textes Flash se trouvent par leur seul mot : la première ligne qui le porte doit être la
    // leur, et chacun des six a son texte propre.
    for (const char* mot : {"Bois", "Feu", "Métal", "Eau", "Homme", "Femme"})
    {
        const QString cle = QString::fromUtf8(mot);
        const auto ligne = std::find_if(elements.cbegin(), elements.cend(),
                                        [&](const QVariantMap& e) { return Texte(e, "Element") == cle; });
        if (ligne == elements.cend())
            fautes << QStringLiteral("ELEMENTS : pas de texte Flash « %1 »").arg(cle);
        else if (ligne->value(QStringLiteral("typeenergie")).toInt() != 4)
            fautes << QStringLiteral("ELEMENTS : la recherche de « %1 » tombe sur une ligne sans texte Flash")
                          .arg(cle);
        else
            VerifieTexte(fautes, QStringLiteral("ELEMENTS Flash « %1 »").arg(cle),
                         Texte(*ligne, "DescriptionCarence"), textes);
    }
}

void VerifieConfig(plateforme::BaseDonnees& base, QStringList& fautes)
{
    const Lignes config = Lit(base, QStringLiteral("CONFIG"), fautes);
    if (config.isEmpty() || Texte(config.first(), "Credit").trimmed().isEmpty())
        fautes << QStringLiteral("CONFIG : introduction (Credit) vide");
}

} // namespace

QStringList FautesDonneesReference(plateforme::BaseDonnees& base)
{
    QStringList fautes;
    VerifieAspects(base, fautes);
    QSet<QString> codes;
    VerifieGroupes(base, fautes, codes);
    VerifieAstres(base, fautes, codes);
    VerifieSecteurs(base, fautes);
    VerifieElements(base, fautes);
    VerifieConfig(base, fautes);
    return fautes;
}
