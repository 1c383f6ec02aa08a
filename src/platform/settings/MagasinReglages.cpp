#include "platform/settings/MagasinReglages.h"

#include "shared/Journal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace plateforme
{

namespace
{

// Les valeurs tiennent sur une ligne : la barre oblique inverse et les fins de ligne sont échappées.
QString echappe(const QString& v)
{
    QString r;
    for (QChar c : v)
    {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else
            r += c;
    }
    return r;
}

QString desechappe(const QString& v)
{
    QString r;
    for (int i = 0; i < v.size(); ++i)
    {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size())
        {
            const QChar s = v[++i];
            r += s == QLatin1Char('n') ? QChar('\n') : s == QLatin1Char('r') ? QChar('\r') : s;
        }
        else
            r += v[i];
    }
    return r;
}

} // namespace

MagasinReglages::MagasinReglages(QString dossier) : dossier_(std::move(dossier)) {}

QString MagasinReglages::dossierUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kelan");
}

QString MagasinReglages::fichier(const QString& application) const
{
    return QDir(dossier_).filePath(application + QStringLiteral(".ini"));
}

QList<MagasinReglages::Section> MagasinReglages::charge(const QString& application) const
{
    QList<Section> sections;
    QFile f(fichier(application));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd())
    {
        const QString ligne = in.readLine();
        if (ligne.startsWith(QLatin1Char('[')) && ligne.endsWith(QLatin1Char(']')))
            sections.push_back(Section{ligne.mid(1, ligne.size() - 2), {}});
        else if (const int egal = ligne.indexOf(QLatin1Char('=')); egal > 0 && !sections.isEmpty())
            sections.back().paires.push_back({ligne.left(egal), desechappe(ligne.mid(egal + 1))});
    }
    return sections;
}

void MagasinReglages::enregistre(const QString& application, const QList<Section>& sections) const
{
    QDir().mkpath(dossier_);
    QSaveFile f(fichier(application));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        qCWarning(journal::plateforme, "Réglages : écriture impossible de %s", qPrintable(f.fileName()));
        return;
    }
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const Section& s : sections)
    {
        out << '[' << s.nom << "]\n";
        for (const Paire& p : s.paires)
            out << p.first << '=' << echappe(p.second) << '\n';
    }
    out.flush();
    if (!f.commit())
        qCWarning(journal::plateforme, "Réglages : écriture impossible de %s", qPrintable(f.fileName()));
}

void MagasinReglages::ecris(const QString& application, const QString& section, const QString& cle,
                            const QString& valeur)
{
    ecris(application, section, QList<Paire>{{cle, valeur}});
}

void MagasinReglages::ecris(const QString& application, const QString& section, const QList<Paire>& paires)
{
    const QList<Section> lues = charge(application);
    QList<Section> sections = lues;
    auto s = std::find_if(sections.begin(), sections.end(),
                          [&](const Section& x) { return x.nom.compare(section, Qt::CaseInsensitive) == 0; });
    if (s == sections.end())
    {
        sections.push_back(Section{section, {}});
        s = sections.end() - 1;
    }
    for (const Paire& nouvelle : paires)
    {
        auto p = std::find_if(s->paires.begin(), s->paires.end(),
                              [&](const Paire& x) { return x.first == nouvelle.first; });
        if (p == s->paires.end())
        {
            s->paires.push_back(nouvelle);
            continue;
        }
        p->second = nouvelle.second;
        // Une clé écrite en double dans le fichier n'en garde qu'une, à sa première place.
        const qsizetype rang = p - s->paires.begin();
        for (qsizetype i = s->paires.size() - 1; i > rang; --i)
            if (s->paires[i].first == nouvelle.first)
                s->paires.removeAt(i);
    }
    // Des valeurs qui ne changent rien ne réécrivent pas le fichier (chaque écriture attend
    // le disque).
    if (sections != lues)
        enregistre(application, sections);
}

void MagasinReglages::efface(const QString& application, const QString& section, const QString& cle)
{
    QList<Section> sections = charge(application);
    bool ote = false;
    for (Section& s : sections)
        if (s.nom.compare(section, Qt::CaseInsensitive) == 0)
            ote = s.paires.removeIf([&cle](const Paire& p) { return p.first == cle; }) > 0 || ote;
    if (ote)
        enregistre(application, sections);
}

QList<MagasinReglages::Paire> MagasinReglages::litSection(const QString& application,
                                                          const QString& section) const
{
    for (const Section& s : charge(application))
        if (s.nom.compare(section, Qt::CaseInsensitive) == 0)
            return s.paires;
    return {};
}

QString MagasinReglages::lis(const QString& application, const QString& section, const QString& cle,
                             const QString& defaut) const
{
    for (const Paire& p : litSection(application, section))
        if (p.first == cle)
            return p.second;
    return defaut;
}

} // namespace plateforme
